/*
 * Holds a JSON object in memory and mirrors it to one file. Construction loads the file or moves
 * an unusable one aside. Changes to entries touch only memory and raise `_isDirty`; a successful
 * commit lowers it, and the destructor commits whatever is still dirty.
 */
#include "platform/core/LocalStore.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace fs = std::filesystem;

namespace {

/// A name beside `file` that no earlier casualty has taken.
fs::path asideName(const fs::path& file) {
    std::error_code ignored;
    fs::path name = fs::path(file) += ".damaged";
    // Numbering starts at 2 because the plain name counts as the first: if `a.json.damaged`
    // exists, the next is `a.json.damaged-2`.
    for (int number = 2; fs::exists(name, ignored); ++number)
        name = fs::path(file) += concat(".damaged-", number);
    return name;
}

void reportAside(const fs::path& file, std::string_view reason, const fs::path& aside,
                 std::error_code error) {
    // It may hold what the store held, and an older version may have let others read it.
    std::error_code ignored;
    fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, ignored);
    reportError("Cannot use ", file.string(), " (", reason, "); ",
                error ? "it could not be kept aside: " + error.message()
                      : "it is kept as " + aside.filename().string());
}

} // namespace

LocalStore::LocalStore(fs::path file, SyncToDisk sync)
    : _file(std::move(file)), _sync(sync), _entries(std::make_unique<Json>(Json::object())) {
    std::error_code error;
    // Without a file the store starts empty and not dirty, so closing it unchanged writes nothing.
    if (!fs::exists(_file, error))
        return;
    const auto text = readFile(_file);
    // Valid JSON that is no object, such as an array, is refused as well, since entries are looked
    // up by name.
    if (Json stored = parseJson(text.value_or("")); stored.is_object()) {
        *_entries = std::move(stored);
        return;
    }
    const fs::path aside = asideName(_file);
    // Renaming frees the original path, so the next commit does not overwrite the content set
    // aside.
    fs::rename(_file, aside, error);
    reportAside(_file, text ? "not a JSON object" : "unreadable", aside, error);
    if (!error)
        _keptAside = aside;
}

LocalStore::~LocalStore() {
    if (_isDirty)
        commit();
}

// The pointer leads into the live entries: erasing that name or clearing the store invalidates it,
// and setting the same name changes the value behind it.
const Json* LocalStore::get(const std::string& name) const {
    const auto found = _entries->find(name);
    return found == _entries->end() ? nullptr : &*found;
}

void LocalStore::set(const std::string& name, Json value) {
    (*_entries)[name] = std::move(value);
    _isDirty = true;
}

void LocalStore::erase(const std::string& name) {
    // The erasure comes first in the condition, so it runs even when the store is dirty already.
    // Erasing an absent name does not cause a write.
    _isDirty = _entries->erase(name) > 0 || _isDirty;
}

bool LocalStore::commit() {
    if (const auto error = replaceFile(_file, writeJson(*_entries), _sync)) {
        // Once for each reason until a write succeeds: the next save point and the app's end try again.
        if (std::exchange(_failure, error) != error)
            reportError("Cannot write ", _file.string(), ": ", error.message());
        return false;
    }
    // Forgetting the reason lets the same failure be reported again if it returns after this
    // success.
    _failure.clear();
    _isDirty = false;
    return true;
}

void LocalStore::clear() {
    *_entries = Json::object();
    std::error_code error;
    fs::remove(_file, error);
    // If the file could not be deleted, the store stays dirty, so a later commit replaces the old
    // content with an empty object.
    _isDirty = static_cast<bool>(error);
    if (error)
        reportError("Cannot delete ", _file.string(), ": ", error.message());
}

void LocalStore::keepAside(std::string_view reason) {
    const fs::path aside = asideName(_file);
    std::error_code error;
    // A copy leaves the original in place, and the entries in memory stay as they are.
    fs::copy_file(_file, aside, error);
    reportAside(_file, reason, aside, error);
    if (!error)
        _keptAside = aside;
}

} // namespace brenlow

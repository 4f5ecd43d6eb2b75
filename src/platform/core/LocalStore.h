#pragma once

#include "platform/core/Files.h"
#include "platform/core/Json.h"

#include <memory>
#include <optional>
#include <utility>

namespace brenlow {

/// A named set of entries kept on the device as one JSON object. A file that cannot be read is kept under
/// another name, reported, and counts as empty.
class LocalStore {
public:
    LocalStore(std::filesystem::path file, SyncToDisk sync);
    /// Commits what is still unwritten.
    ~LocalStore();

    /// The entry, or null.
    const Json* get(const std::string& name) const;
    /// Reaches the device with the next commit, or when the app closes.
    void set(const std::string& name, Json value);
    void erase(const std::string& name);

    /// Writes every entry. On failure it reports the reason, unless the last commit failed for the same one,
    /// returns false and leaves the old file whole.
    bool commit();
    /// Forgets every entry and deletes the file.
    void clear();
    /// Keeps a copy of the file under another name and reports why, for content that its reader rejects.
    void keepAside(std::string_view reason);
    /// Where the file was last kept aside, by this store or by `keepAside`, once: the next call has nothing.
    std::optional<std::filesystem::path> takeKeptAside() { return std::exchange(_keptAside, std::nullopt); }

    const std::filesystem::path& file() const { return _file; }

private:
    std::filesystem::path _file;
    SyncToDisk _sync;
    std::unique_ptr<Json> _entries;
    bool _isDirty = false;
    std::optional<std::filesystem::path> _keptAside;
    /// Why the last commit failed, if it did.
    std::error_code _failure;
};

} // namespace brenlow

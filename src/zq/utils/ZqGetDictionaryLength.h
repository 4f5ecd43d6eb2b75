/*
 * Reports how many entries a container holds, through its own size() member.
 */
#pragma once

#include <cstddef>

namespace brenlow {

template <class Dictionary>
std::size_t ZqGetDictionaryLength(const Dictionary& dictionary) {
    return dictionary.size();
}

} // namespace brenlow

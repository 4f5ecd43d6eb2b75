/*
 * Reads a remote's address from the deployment's texts by key.
 */
#include "icecream/model/G.h"

#include "platform/core/Runtime.h"

namespace brenlow::G {

std::string Remote::address() const {
    return runtime().deployment().text(key);
}

} // namespace brenlow::G

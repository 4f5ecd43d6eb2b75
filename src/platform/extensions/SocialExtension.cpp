/*
 * Picks the social extension to use: one already installed wins, and otherwise the local one is
 * installed on demand, so that later calls find it again.
 */
#include "platform/extensions/SocialExtension.h"

#include "platform/core/Runtime.h"
#include "platform/extensions/LocalSocialExtension.h"

namespace brenlow {

SocialExtension* SocialExtension::onThisDevice() {
    if (auto* installed = runtime().find<SocialExtension>())
        return installed;
    if (!LocalSocialExtension::isAvailable())
        return nullptr;
    return &runtime().install<SocialExtension>(std::make_shared<LocalSocialExtension>());
}

} // namespace brenlow

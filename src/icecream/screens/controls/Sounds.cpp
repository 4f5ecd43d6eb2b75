/*
 * Looks a sound up by name among the assets and hands it to the shared sound controller.
 */
#include "icecream/screens/controls/Sounds.h"

#include "zq/audio/ZqSoundController.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

void playEffect(const std::string& name, double volume) {
    ZqSoundController::inst().playSound(ZqAssetManager::inst().getSound(name), {.volume = volume});
}

} // namespace brenlow

/*
 * Fills the sizes and folder addresses that the app shares. init has to come first, since measure
 * and the frame rate calls go through the stage pointer it records. After a change of size,
 * measure alone brings the numbers up to date.
 */
#include "zq/common/ZqGlobals.h"

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace brenlow {

void ZqGlobals::init(Stage& runtimeStage) {
    stage = &runtimeStage;
    measure();

    const auto addressOf = [](const std::filesystem::path& folder) {
        return "file://" + (folder / "").generic_string();
    };
    localMode = true;
    path = addressOf(runtime().applicationFolder());
    pathParent = addressOf(runtime().applicationFolder().parent_path());
    flashVars.clear();
}

void ZqGlobals::measure() {
    stageWidth = stage->stageWidth();
    stageHeight = stage->stageHeight();
    stageCenterX = stageWidth / 2;
    stageCenterY = stageHeight / 2;
    screenWidth = stage->viewport().width;
    screenHeight = stage->viewport().height;
}

double ZqGlobals::framerate() {
    return stage->frameRate();
}

void ZqGlobals::setFramerate(double framesPerSecond) {
    stage->setFrameRate(framesPerSecond);
}

} // namespace brenlow

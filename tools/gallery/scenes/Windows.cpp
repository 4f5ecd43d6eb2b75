#include "gallery/Gallery.h"
#include "platform/net/HttpClient.h"
#include "zq/debug/ZqDebugLog.h"

namespace brenlow::gallery {

namespace {

/// Shows whatever the server of --deployment holds; without one, the offer to try again.
void showScores(GameDriver& game) {
    constexpr int kFramesOfALogin = 45;
    game.reachMenus();
    game.tap(G::LBL_SCORES);
    for (int frame = 0; frame < kFramesOfALogin; ++frame) {
        HttpClient::inst().finishTransfers();
        game.advanceFrames();
    }
}

void showDebugWindow(GameDriver& game) {
    game.reachMenus();
    ZqDebugLog::inst().init(&mainStage());
    for (int round = 0; round < 3; ++round)
        ZqDebugLog::inst().preview(ZqInternal());
}

const Scenes windows{{"scores", showScores}, {"debug-window", showDebugWindow}};

} // namespace

} // namespace brenlow::gallery

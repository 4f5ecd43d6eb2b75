/*
 * Downloads the two banners and slides them in as a pair. `onLoaded` counts the answers; the last
 * one either starts both slides or leaves the frames off stage for good.
 */
#include "icecream/screens/title/Banners.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/Tween.h"
#include "platform/net/HttpClient.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

namespace {

constexpr double kMargin = 10;
constexpr double kOffStage = 50;
constexpr Rect kPicture{4, 4, 150, 125};
constexpr double kSlideDelay = 1;
constexpr double kSlideSeconds = 0.5;

constexpr HttpLimits kLimits{.bytes = 2 << 20};
constexpr int kLongestSide = 1024;

} // namespace

Banners::Banners(const ArtKit& art)
    : _left{add<Sprite>(), G::URL_BANNER_CLICK_A}, _right{add<Sprite>(), G::URL_BANNER_CLICK_B} {
    _left.frame->setName("left_banner");
    // The picture goes in first, since the frame's width, needed to place it, comes from its
    // contents.
    _left.frame->addChild(art.image("banner_frame"));
    _left.frame->setPosition(-kOffStage - _left.frame->width(), kMargin);
    _right.frame->setName("right_banner");
    _right.frame->addChild(art.image("banner_frame"));
    _right.frame->setPosition(ZqGlobals::stageWidth + kOffStage, kMargin);
    load(_left, G::URL_BANNER_A);
    load(_right, G::URL_BANNER_B);
}

void Banners::load(Banner& banner, const G::Remote& picture) {
    ++_pendingLoads;
    HttpClient::inst().get(
        *this, picture.address(), [this, &banner](const HttpResult& result) { onLoaded(banner, result); },
        kLimits);
}

// A failed download leaves `picture` empty yet still counts as an answer, otherwise the count
// would not reach 0. Whichever answer comes last decides for both.
void Banners::onLoaded(Banner& banner, const HttpResult& result) {
    if (result.isOk())
        banner.picture = Texture::fromBitmap(decodeImage(result.body, kLongestSide), 1);
    if (--_pendingLoads > 0)
        return;
    if (!_left.picture || !_right.picture)
        return trace("No Banners to load.");

    // Each side takes the margin and its frame. With frames 160 wide on a stage 760 wide, `taken`
    // is 170 and 420 is left between them. One slide alone carries the callback, so the signal is
    // sent once.
    const double taken = kMargin + _left.frame->width();
    slideIn(_left, kMargin, [this, taken] { signalSliding.dispatch(ZqGlobals::stageWidth - 2 * taken); });
    slideIn(_right, ZqGlobals::stageWidth - taken);
}

// Adds the clickable picture to the frame before it moves, so both travel together.
void Banners::slideIn(const Banner& banner, double x, std::function<void()> onStart) {
    const auto button = banner.frame->add<Button>(ButtonSkins{banner.picture});
    button->setPosition(kPicture.x, kPicture.y);
    button->setWidth(kPicture.width);
    button->setHeight(kPicture.height);
    button->onTriggered(*this, [page = banner.page] { runtime().openPage(page.address()); });
    tweenTo(*banner.frame, {.x = x},
            {kSlideSeconds, kSlideDelay, ease::strongOut, nullptr, std::move(onStart)});
}

} // namespace brenlow

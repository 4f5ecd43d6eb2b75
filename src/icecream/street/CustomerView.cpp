#include "icecream/street/CustomerView.h"

#include "icecream/model/GameClocks.h"
#include "icecream/street/characters/People.h"
#include "icecream/street/effects/EmotionIcon.h"
#include "zq/loading/ZqAssetManager.h"
#include "zq/maths/Math2.h"

#include <algorithm>

namespace brenlow {

namespace {

/// A draw from 1 to 100 below this makes a child.
constexpr int kChildDraw = 30;
/// How high above the feet, in a figure's own pixels, a bubble's tip floats at least. The staff behind the
/// counter and the entertainer on his stilts show their faces just above the heads of the queue; this keeps
/// the bubbles above those faces, whoever stands below.
constexpr double kBubbleTipHeight = 154;
/// Over a figure taller than that, the tip clears the head by this much.
constexpr double kBubbleHeadroom = 4;
constexpr double kSecondsUntilHungry = 3.5;
/// Whoever leaves the queue passes behind those still in it.
constexpr std::int32_t kDepartureDepth = 500;

std::shared_ptr<Figure> makeFigure(const Customer& customer) {
    const auto atlas = G::assetManager->getTextureAtlas(G::ATLAS_CUSTOMERS);
    const bool isChild = Math2::randomInt(100) < kChildDraw;
    const bool isFemale = customer.sex() == Customer::kFemale;
    if (isChild && isFemale)
        return std::make_shared<Girl>(*atlas);
    if (isChild)
        return std::make_shared<Boy>(*atlas);
    if (isFemale)
        return std::make_shared<Woman>(*atlas);
    return std::make_shared<Man>(*atlas);
}

} // namespace

CustomerView::CustomerView(std::shared_ptr<Customer> customer) : _customer(std::move(customer)) {
    Figure& figure = *addChild(makeFigure(*_customer));
    const bool headsRight = _customer->direction() == Customer::kDirectionRight;
    figure.setScaleX(headsRight ? -_customer->scaleX() : _customer->scaleX());
    figure.setScaleY(_customer->scaleY());
    _renderDepth = _customer->y() * kDepthPerPixel + static_cast<int>(2 * runtime().random().next());

    _customer->signal_onAnimation.add(&figure, &Figure::playAnimation);
    _customer->signal_onLeaveQueue.add(this, &CustomerView::stepOutOfLine);
    _customer->signal_onKeepMoving.add(this, &CustomerView::stepOutOfLine);
    if (_customer->isCustomer())
        addBubble();
    update();
}

void CustomerView::update(double /*dt*/) {
    setPosition(_customer->x(), _customer->y());
}

void CustomerView::addBubble() {
    const double scale = _customer->scaleY();
    const double tip = std::min(localBounds().y - kBubbleHeadroom * scale, -kBubbleTipHeight * scale);
    EmotionIcon& bubble = *add<EmotionIcon>();
    bubble.alignPivot();
    bubble.setY(tip - bubble.height() / 2);
    _customer->signal_onEmotion.add(&bubble, &EmotionIcon::show);
    GameClocks::animationClock().delayCall(bubble, kSecondsUntilHungry,
                                           [&bubble] { bubble.show(EmotionIcon::HUNGRY); });
}

void CustomerView::stepOutOfLine() {
    _renderDepth -= kDepartureDepth;
}

} // namespace brenlow

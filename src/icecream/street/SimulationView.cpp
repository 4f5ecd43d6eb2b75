/*
 * Turns an engine's signals into a street scene. Walkers get their views as soon as the engine
 * creates them, while scenery and stall appear once the place's atlas is there, so either may come
 * first. Props, stall and walkers share the middle layer, which is sorted by depth again whenever
 * one of them is added or removed.
 */
#include "icecream/street/SimulationView.h"

#include "icecream/model/Model.h"
#include "icecream/services/AssetLoader.h"
#include "icecream/simulation/Simulation.h"
#include "icecream/street/CustomerView.h"
#include "icecream/street/backgrounds/BackgroundObject.h"
#include "icecream/street/backgrounds/Backgrounds.h"
#include "icecream/street/effects/CoinParticle.h"
#include "icecream/street/effects/WeatherView.h"
#include "icecream/street/stall/Vendor.h"
#include "zq/loading/ZqAssetManager.h"

namespace brenlow {

namespace {

constexpr std::size_t kQueueLane = 1;

constexpr Point kCoinFromStall{60, -100};
constexpr double kCoinSeconds = 0.5;
constexpr double kCoinScale = 0.65;
constexpr double kCoinRiseSpeed = 110;
constexpr double kCoinDamping = 0.96;

// A cast to a reference throws `std::bad_cast` when it fails, so whatever is put in the middle
// layer has to be an `IDepthSortable`.
std::int32_t depthOf(const DisplayObject& object) {
    return dynamic_cast<const IDepthSortable&>(object).renderDepth();
}

} // namespace

SimulationView::SimulationView(Simulation& simulation)
    : _locationName(simulation.data().location->name), _vendorX(simulation.data().location->vendorX) {
    setTouchable(false);
    // The three layers were added by their member initialisers before this body runs, so the
    // weather lies over them.
    add<WeatherView>();

    simulation.signal_onCreateCustomer.add(this, &SimulationView::addWalker);
    simulation.signal_onDisposeCustomer.add(this, &SimulationView::removeWalker);
    simulation.signal_venderStart.add(*this, [this] { cueStall(Vendor::ANIMATION_START); });
    simulation.signal_venderStartServing.add(*this, [this] { cueStall(Vendor::ANIMATION_SERVE_START); });
    simulation.signal_venderGiveIce.add(*this, [this] { cueStall(Vendor::ANIMATION_GIVE_ICECREAM); });
    simulation.signal_venderThanks.add(*this, [this] { cueStall(Vendor::ANIMATION_THANKS); });
}

void SimulationView::init() {
    // Records this place as the last one shown before anything is loaded, and keeps the old name
    // for the comparison and the clean-up.
    const std::string previous = std::exchange(G::previousLocation, _locationName);
    if (previous == _locationName)
        return buildScene();

    if (!previous.empty())
        G::assetManager->disposeTextureAtlas(previous, false);
    // Listening starts before the load is asked for, so even an immediate completion is heard.
    G::assetLoader->signalComplete.add(this, &SimulationView::buildScene);
    G::assetLoader->loadLocation(_locationName);
}

void SimulationView::update(double dt) {
    for (const auto& view : _customerViews)
        view->update(dt);
    // Stall and scenery are made together, so this one check covers both.
    if (_background) {
        _background->update(dt);
        _vendor->update(dt);
    }
}

void SimulationView::onDispose() {
    if (_background)
        _background->dispose();
    _customerViews.clear();
    signalReady.removeAll();
}

// Called from the initialisers of the layers, so it must not touch the members declared after
// them, which do not exist yet.
std::shared_ptr<Sprite> SimulationView::addLayer(std::string_view name) {
    auto layer = add<Sprite>();
    layer->setName(name);
    return layer;
}

void SimulationView::buildScene() {
    // The loader is shared, and a later load of another place would otherwise build this scene
    // again.
    G::assetLoader->signalComplete.remove(*this);
    _background = makeBackground(_locationName, *G::assetManager->requireTextureAtlas(_locationName));
    G::assetManager->releaseRawBitmap(_locationName);
    _layerBackground->addChild(_background->background());
    if (_background->foreground())
        _layerForground->addChild(_background->foreground());
    for (const auto& prop : _background->midOjects())
        _layerMid->addChild(prop);

    _vendor = _layerMid->add<Vendor>(*G::assetManager->getTextureAtlas(G::ATLAS_SELLER), _vendorX,
                                     G::LANES[kQueueLane]);
    // Walkers may have come before the scenery and now have to be mixed in with the props by
    // depth.
    sortMidLayer();
    signalReady.dispatch();
}

void SimulationView::addWalker(const std::shared_ptr<Customer>& customer) {
    const auto view = _layerMid->add<CustomerView>(customer);
    // A newcomer who ties with an earlier walker moves one unit in front: at 300000, meeting
    // 300000 and then 300001, he ends at 300002. A pixel of baseline is 1000 units, so such nudges
    // hardly matter against real distance.
    for (const auto& other : _customerViews)
        if (other->renderDepth() == view->renderDepth())
            view->setRenderDepth(view->renderDepth() + 1);
    _customerViews.push_back(view);
    sortMidLayer();
}

void SimulationView::removeWalker(int id) {
    // The test also acts: it disposes the view with this id, then drops every view that is
    // disposed, including any that went some other way.
    std::erase_if(_customerViews, [id](const auto& view) {
        if (view->customer().id() == id)
            view->removeFromParent(true);
        return view->isDisposed();
    });
    sortMidLayer();
}

void SimulationView::cueStall(std::string_view event) {
    // Until the scene is built there is no stall, and cues are dropped, not kept for later.
    if (!_vendor)
        return;
    _vendor->playAnimation(event);
    if (event == Vendor::ANIMATION_THANKS)
        tossCoin();
}

void SimulationView::tossCoin() {
    const auto coin =
        add<CoinParticle>(G::assetManager->getTextureAtlas(G::ATLAS_UI_INGAME)->getTexture("single_coin"),
                          GameClocks::animationClock(), kCoinSeconds);
    coin->alignPivot();
    // The vendor's position belongs to the middle layer but is used here as the view's own, which
    // fits as long as that layer is not moved or scaled. Negative y is upwards, so the coin starts
    // above the stall's base and rises.
    coin->setPosition(_vendor->position() + kCoinFromStall);
    coin->setScale(kCoinScale);
    coin->linearVelocity.y = -kCoinRiseSpeed;
    coin->linearDamping.x = kCoinDamping;
}

void SimulationView::sortMidLayer() {
    // Ascending, so that the largest depth comes last and is drawn in front.
    _layerMid->sortChildren(
        [](const DisplayObject& a, const DisplayObject& b) { return depthOf(a) < depthOf(b); });
}

} // namespace brenlow

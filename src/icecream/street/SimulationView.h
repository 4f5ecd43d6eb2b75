#pragma once

#include "icecream/street/backgrounds/IBackground.h"
#include "platform/display/Sprite.h"

namespace brenlow {

class Customer;
class CustomerView;
class Simulation;
class Vendor;

/// One place's trading day as a street: scenery, stall, walkers and weather. It only listens to its engine.
class SimulationView : public Sprite {
public:
    /// Make it before the engine starts, so that it sees the first walkers.
    explicit SimulationView(Simulation& simulation);

    /// Builds the scene: at once at the place shown last, and otherwise when its atlas has loaded.
    void init();
    void update(double dt);

    /// The scene is built.
    Signal<> signalReady;

private:
    void onDispose() override;
    std::shared_ptr<Sprite> addLayer(std::string_view name);
    void buildScene();
    void addWalker(const std::shared_ptr<Customer>& customer);
    void removeWalker(int id);
    void cueStall(std::string_view event);
    void tossCoin();
    void sortMidLayer();

    std::string _locationName;
    double _vendorX;
    std::shared_ptr<Sprite> _layerBackground = addLayer("layer_background");
    std::shared_ptr<Sprite> _layerMid = addLayer("layer_mid");
    std::shared_ptr<Sprite> _layerForground = addLayer("layer_forground");
    std::vector<std::shared_ptr<CustomerView>> _customerViews;
    // Null until the scene is built.
    std::unique_ptr<IBackground> _background;
    std::shared_ptr<Vendor> _vendor;
};

} // namespace brenlow

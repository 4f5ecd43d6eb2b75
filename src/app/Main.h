#pragma once

#include "app/RenderBase.h"

namespace brenlow {

/// Starts the services, reads the built-in data, fits the stage and hands over to `IceCreamGame`. From then
/// on it only silences the app while it is in the background.
class Main : public RenderBase {
public:
    Main();

private:
    void onAddedToStage();
    void rendererCreated(Sprite& root) override;
    void onDeactivate();
    void onActivate();
};

} // namespace brenlow

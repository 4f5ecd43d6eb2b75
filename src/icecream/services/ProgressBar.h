#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace brenlow {

/// The small rounded loading bar.
class ProgressBar : public Sprite {
public:
    ProgressBar(int width, int height);
    /// The game's bar, where it stands: in the middle, below the logo.
    static std::shared_ptr<ProgressBar> makeStandard();

    double ratio() const { return _bar->scaleX(); }
    void setRatio(double ratio) { _bar->setScaleX(std::clamp(ratio, 0.0, 1.0)); }

private:
    std::shared_ptr<Quad> _bar;
};

} // namespace brenlow

#pragma once

#include "icecream/services/ProgressBar.h"
#include "platform/display/Image.h"

namespace brenlow {

/// The logo on white with a loading bar, shown while the game's assets load.
class Splash : public Sprite {
public:
    explicit Splash(const Texture& logo);

    void showProgress(double ratio) { _bar->setRatio(ratio); }
    /// Fades the bar and then the logo.
    void fadeOut(std::function<void()> onFaded);

private:
    std::shared_ptr<Image> _logo;
    std::shared_ptr<ProgressBar> _bar;
};

} // namespace brenlow

#pragma once

#include "platform/core/Signal.h"

#include <string_view>

namespace brenlow {

class ProgressBar;

/// Knows which files the game needs, and when. One load runs at a time.
class AssetLoader : public Owner {
public:
    /// Music, effects, voices, fonts and the atlases of the interface.
    void loadInitialAssets(double scale);
    /// One place's scene atlas and ambience, behind a loading bar of the loader's own.
    void loadLocation(std::string_view placeId);

    /// From 0 to exactly 1, which `signalComplete` follows.
    Signal<double> signalProgress;
    Signal<> signalComplete;

private:
    void startQueue();
    void onProgress(double ratio);

    std::shared_ptr<ProgressBar> _bar;
};

} // namespace brenlow

#pragma once

#include "zq/display/screenmanager/transitions/ZqITransition.h"

namespace brenlow {

class Quad;

/// A sheet of one colour that fades on real time.
class ZqColourTransition : public ZqITransition {
public:
    void init(ZqScreenChange change) override { _change = std::move(change); }
    void transitionOut() override;
    void destroy() override;

protected:
    explicit ZqColourTransition(double fadeSeconds) : _fadeSeconds(fadeSeconds) {}

    void fadeTo(double alpha, std::function<void()> onFaded);
    void reportCovered();

    std::shared_ptr<Quad> _overlay;

private:
    double _fadeSeconds;
    ZqScreenChange _change;
};

/// Covers the stage in the first half of `duration`, waits `pause` seconds, and uncovers it in the second.
class ZqTransitionCrossFadeColour : public ZqColourTransition {
public:
    explicit ZqTransitionCrossFadeColour(double duration = 1, Color colour = 0x000000, double pause = 0);

    void transitionIn() override;

private:
    double _pause;
};

/// Covers the new screen at once and clears over `duration`. The screen must have its size from the start.
class ZqTransitionFadeInFromColour : public ZqColourTransition {
public:
    explicit ZqTransitionFadeInFromColour(double duration = 1, Color colour = 0x000000)
        : ZqColourTransition(duration), _colour(colour) {}

    void init(ZqScreenChange change) override;
    void transitionIn() override { reportCovered(); }

private:
    Color _colour;
};

} // namespace brenlow

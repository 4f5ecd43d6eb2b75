#pragma once

#include "icecream/screens/controls/PanelScreen.h"

namespace brenlow {

/// What every page of the report book has: the panel, its title and icon, and the two arrows.
class ReportPage : public PanelScreen {
public:
    // Raised by the arrows, with the page itself.
    Signal<ZqIScreen&> signalNext;
    Signal<ZqIScreen&> signalPrevious;
    /// The exit has ended; the group is told next.
    Signal<> signalExit;

    void init() final;
    void transitionIn() final;
    void transitionOut() final;

protected:
    /// `title` is a path in the copy.
    explicit ReportPage(std::string_view title) : _title(title) {}

    /// Fills the panel, once the frame stands.
    virtual void buildContent() = 0;
    /// How the content joins the page's entry, and its exit.
    virtual std::vector<Motion> bringContentIn() = 0;
    virtual std::vector<Motion> takeContentOut() = 0;

private:
    void createButtons();
    std::shared_ptr<Button> createArrow(std::string_view name, double x, Signal<ZqIScreen&>& signal);
    void setArrowsTouchable(bool touchable);
    void onLeft() final;

    std::string_view _title;
    std::shared_ptr<Button> _nextButton;
    std::shared_ptr<Button> _prevButton;
};

} // namespace brenlow

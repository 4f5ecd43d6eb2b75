#pragma once

#include "icecream/screens/day/MixerController.h"
#include "icecream/screens/day/MixerPanel.h"

namespace brenlow {

/// Changes one place's quality, price and promotion for the rest of today. Docked, it lies below the stage
/// with only its tabs in view. Quality and price act at once; a promotion waits for Ok.
class MarketingMixer : public Sprite {
public:
    /// From the docked position to the open one.
    static constexpr double kMixerIn = 221;
    /// Raised as a slide begins.
    static constexpr std::string_view kEventMixerShown = "event_mixer_shown";
    static constexpr std::string_view kEventMixerHidden = "event_mixer_hidden";

    /// Whoever makes it puts it in its docked position.
    MarketingMixer();

    void show(bool animate);
    /// Also drops a promotion that has not been paid for.
    void hide(bool animate);
    /// True from the start of a slide down.
    bool isHidden() const { return _isHidden; }
    void refreshLayout();

private:
    struct Column;

    void buildBody(const ArtKit& art);
    void addHeading(const ArtKit& art, const Column& column);
    std::shared_ptr<MixerController> addSlider(const ArtKit& art, const Column& column,
                                               std::vector<std::string> options,
                                               void (MarketingMixer::*onMove)());
    void buildBottomRow(const ArtKit& art);
    void buildTabs(double width);
    void slideTo(double y, double seconds, std::function<void()> onArrival = {});

    void onTab(int index);
    void select(int index);
    void onProductMove();
    void onPriceMove();
    void onPromotionMove();
    void onOk();
    void onCancel();

    SimulationData& record() const;

    int _selectedIndex;
    bool _isHidden = true;
    std::optional<double> _dockedY;
    // The selected place as it was when the panel opened.
    int _qualityOnOpening = 0;
    double _priceOnOpening = 0;

    /// Everything on the body; not drawn while docked.
    std::shared_ptr<Sprite> _content;
    std::vector<std::shared_ptr<MixerPanel>> _tabs;
    std::shared_ptr<MixerController> _product;
    std::shared_ptr<MixerController> _price;
    std::shared_ptr<MixerController> _promotion;
    std::shared_ptr<TextField> _revenueValue;
    std::shared_ptr<TextField> _spendValue;
    std::shared_ptr<Button> _okButton;
};

} // namespace brenlow

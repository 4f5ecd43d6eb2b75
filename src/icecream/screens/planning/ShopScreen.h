#pragma once

#include "icecream/screens/planning/CarouselScreen.h"

namespace brenlow {

/// The texts are paths in the copy.
struct ShopStyle {
    UIPositions::Section UIPositions::*positions;
    std::string_view heading;
    double headingWidth = 100;
    std::string_view icon;
    /// The entries that describe the offers, in their order.
    std::string_view entries;
    CostLineStyle cost{"GENERAL.COST_DAY",
                       {125, 28, fonts::kText20, G::TEXT_COLOR_BROWN, HAlign::Right},
                       "menu_panel_02_slot5",
                       72,
                       HAlign::Center};
    SkinNames skins;
    /// The action button's caption before and after the offer is taken.
    std::string_view buyCaption = "GENERAL.BUY";
    std::string_view boughtCaption = "GENERAL.BOUGHT";
};

/// A carousel of things to hire or buy, each with a description, and one button that takes the one on show.
class ShopScreen : public CarouselScreen {
public:
    void init() override;
    void transitionIn() override;
    void transitionOut() override;
    int itemCount() const override { return static_cast<int>(_items.size()); }

protected:
    struct Offer {
        std::string name;
        std::string imageName;
        double cost;
    };

    /// `records` are those of the settings, in the order of the ring.
    template <class Record>
    ShopScreen(const ShopStyle& style, const std::vector<const Record*>& records) : _style(style) {
        for (const Record* record : records)
            _items.push_back({record->name, record->imageName, record->cost});
    }

    virtual bool alreadyPurchased(const std::string& name) const = 0;
    virtual void onBuyButtonClick(const std::string& name) = 0;
    /// Unless overridden, what is taken can be given back whatever the cash.
    virtual void toggleButton(Button& button, bool isTaken, bool isAffordable) const;
    void refreshLayout(bool animate) override;
    /// Shows and sounds an offer's being taken or given back.
    void confirmChoice(const std::string& name);

    const Offer& shownOffer() const { return _items.at(_currentItem); }

private:
    const ShopStyle& _style;
    std::vector<Offer> _items;
    std::shared_ptr<TextField> _descText;
    std::shared_ptr<Button> _buyButton;
    std::shared_ptr<TextField> _buyButtonText;
};

} // namespace brenlow

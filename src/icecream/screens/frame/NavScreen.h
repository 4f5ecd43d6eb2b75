#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class ArtKit;
class Button;
class TextField;

/// The two bars of buttons at the sides of the menus. They know nothing of the panels: a press raises a
/// signal.
class NavScreen : public ZqAbstractScreen {
public:
    void init() override;
    void transitionIn() override;
    /// Also frees the menus' atlas, which the day does not need.
    void transitionOut() override;

    /// Marks the button of a planning panel or of the news, by its `G::LBL_` name. Any other name marks none.
    void selectButton(std::string_view label);

    Signal<> signal_News;
    Signal<> signal_Store;
    Signal<> signal_Product;
    Signal<> signal_Place;
    Signal<> signal_Upgrades;
    Signal<> signal_Reports;
    Signal<> signal_Options;
    Signal<> signal_Scores;
    Signal<> signal_Staff;
    Signal<> signal_Promotion;
    Signal<> signal_Start;

private:
    /// A bar's captions lie in one layer above its buttons, so that they are drawn in one batch.
    struct Bar {
        std::shared_ptr<Sprite> sprite;
        std::shared_ptr<Sprite> captions;
    };

    struct Item {
        std::shared_ptr<Button> button;
        std::shared_ptr<TextField> caption;
        double captionY;

        /// Makes the caption sink and pale with the button.
        void refresh() const;
    };

    void onDispose() override;
    Bar addBar(const ArtKit& art, double x);
    void buildMenuButtons(const ArtKit& art);
    void buildDayPanel(const ArtKit& art);
    void addItem(std::string_view label, const Item& item, Signal<>& signal);
    void onPress(const Item& item, const Signal<>& signal);
    void unselectAll();
    void showDay();
    void slideBars(double leftX, double rightX, double seconds, std::function<void()> onComplete);

    Bar _sideBarLeft;
    Bar _sideBarRight;
    std::vector<Item> _items;
    std::shared_ptr<TextField> _dateTxt;
};

} // namespace brenlow

#pragma once

#include "zq/display/screenmanager/ZqAbstractScreen.h"

namespace brenlow {

class ReportPage;

/// The report book. It shows one page at a time, each a screen of its own above it in the menus' group, and
/// draws nothing itself but the button that closes it when the game is complete.
class ReportsScreen : public ZqAbstractScreen {
public:
    static constexpr std::string_view BALANCE = "balance";
    static constexpr std::string_view DAILY = "daily";
    static constexpr std::string_view MONTHLY = "monthly";
    static constexpr std::string_view GRAPH = "graph";

    /// The book of a completed game has been closed.
    Signal<> signalExit;

    void transitionIn() override;
    void transitionOut() override;

    // Each builds its page anew, in place of the one on show.
    void showBalance();
    void showDaily();
    void showMonthly();
    void showGraph();

protected:
    void onDispose() override { hideAll(); }

private:
    void show(const std::shared_ptr<ReportPage>& page, std::string_view name);
    void hideAll();
    void onNext(ZqIScreen& page);
    void onPrevious(ZqIScreen& page);
    void turn(const ZqIScreen& from, int step);
    void showPlayAgainBtn();
    void onClick();

    /// The group owns it.
    std::weak_ptr<ReportPage> _page;
};

} // namespace brenlow

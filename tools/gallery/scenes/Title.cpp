/*
 * Registers scenes for the title, the choice of language and the pages of the shops. Each drives
 * the game to the title or the menus first, then taps onwards, replaces the screens or lets time
 * pass.
 */
#include "gallery/Gallery.h"
#include "icecream/screens/title/FrontPageScreen.h"
#include "icecream/screens/title/LanguageSelect.h"
#include "platform/core/Text.h"
#include "platform/net/HttpClient.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow::gallery {

namespace {

/// With a deployment file, the banners and the ticker have come in.
void showTitle(GameDriver& game) {
    game.reachTitle();
    HttpClient::inst().finishTransfers();
    game.advance(20'000);
}

void replaceAllWith(GameDriver& game, const std::shared_ptr<ZqIScreen>& screen) {
    ZqScreenManager::inst().addScreen(screen, {.group = GameClocks::GROUP_TOP, .replaceAll = true});
    game.settle();
}

void showPlayAgain(GameDriver& game) {
    game.reachMenus();
    // The flag is set before the save, and both come before the new front page, so that they are
    // in place when it is built.
    game.model().isComplete = true;
    game.model().saveGame();
    replaceAllWith(game, std::make_shared<FrontPageScreen>());
}

void showLanguages(GameDriver& game) {
    game.reachTitle();
    replaceAllWith(game, std::make_shared<LanguageSelect>());
}

/// Every page of the three shops.
void addShopPages() {
    for (const auto& [label, pages] :
         {std::pair{G::LBL_STAFF, 3}, {G::LBL_PROMOTION, 7}, {G::LBL_UPGRADES, 8}}) {
        for (int page = 0; page < pages; ++page) {
            scenes()[concat("shop/", toLowerCase(label), page)] = [label = label, page](GameDriver& game) {
                game.reachMenus();
                game.open(label);
                // `tap` does nothing for a count of 0, so page 0 stays as opened; page 2 takes two
                // taps.
                game.tap("next", page);
                game.settle();
            };
        }
    }
}

const Scenes title{
    {"title/play", showTitle}, {"title/again", showPlayAgain}, {"title/language", showLanguages}};
const Scenes shops(addShopPages);

} // namespace

} // namespace brenlow::gallery

/*
 * Runs the leaderboard as a chain of requests to `NetData` and the signals that answer them.
 * Logging in leads to `postScore`, a posted score to the global table, and a received table to
 * `showRows`; an error signal leads to `offerRetry`. `_view` names the table wanted and decides
 * which answers are laid out. A spinner turns while a table is awaited.
 */
#include "icecream/screens/scores/ScoresScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/Money.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/frame/PopupScreen.h"
#include "icecream/screens/scores/ScoreRow.h"
#include "icecream/screens/title/DebugScreen.h"
#include "icecream/services/NetData.h"
#include "platform/display/Quad.h"
#include "zq/apis/facebookgraph/ZqFacebookGraph.h"
#include "zq/common/ZqGlobals.h"
#include "zq/display/screenmanager/ZqScreenManager.h"

namespace brenlow {

namespace {

constexpr SkinNames kInviteSkins{"btn_invite_up", "btn_invite_over", "btn_invite_down"};

constexpr double kRiseWithCloseButton = 30;
constexpr Point kIconShift{-5, -4};
constexpr RulePair kFooter{52, 115, 254};
// Buttons are placed by their centres, on the rim of the board.
constexpr Point kArrowInset{-4, 17};
constexpr double kSideButtonOverhang = 9;
constexpr double kInviteY = 204;
constexpr double kCloseY = 240;

constexpr std::size_t kTableSlots = 10;
constexpr Point kFirstSlot{7, 40};
constexpr double kSlotPitch = 18;
constexpr Point kOwnSlot{7, 230};

constexpr double kSpinnerRise = 10;
constexpr double kSpinnerRadiansPerFrame = 0.1;

constexpr double kDimmedAlpha = 0.7;
constexpr double kClosedScale = 0.9;
constexpr double kDimSeconds = 0.2;
constexpr double kCloseSeconds = 0.3;
constexpr double kFadeInSeconds = 0.5;
constexpr double kTitleDelay = 0.2;

// Slot 0 is at y 40 and slot 9 at 40 + 9 * 18 = 202, above the player's own slot at 230.
Point tableSlot(std::size_t index) {
    return kFirstSlot + Point{0, kSlotPitch * static_cast<double>(index)};
}

// An earlier fade still running on the target would fight this one over its alpha, so it is ended
// first.
void fadeInAnew(DisplayObject& target, double delay = 0) {
    killTweensOf(target);
    tweenFromTo(target, {.alpha = 0}, {.alpha = 1}, {.duration = kFadeInSeconds, .delay = delay});
}

void discard(std::shared_ptr<DisplayObject>& object) {
    if (object)
        std::exchange(object, nullptr)->removeFromParent(true);
}

} // namespace

void ScoresScreen::init() {
    PanelScreen::init();
    if (_hasCloseButton)
        buildBackdrop();
    buildBoard();
    buildButtons();
    showSpinner();

    NetData& net = NetData::inst();
    // Listening starts before `logIn`, so that even an answer given at once is heard.
    net.signalCheckedInRecieved.add(this, &ScoresScreen::postScore);
    net.signalScoreSet.add(this, &ScoresScreen::showGlobalTable);
    net.signalScoresRecieved.add(this, &ScoresScreen::showRows);
    net.signalCheckedInError.add(this, &ScoresScreen::offerRetry);
    logIn();
}

void ScoresScreen::transitionOut() {
    discard(_spinner);
    playExit({});
}

void ScoresScreen::update(double) {
    // A fixed step for each call, whatever time has passed: a full turn takes about 63 updates.
    if (_spinner)
        _spinner->setRotation(_spinner->rotation() + kSpinnerRadiansPerFrame);
}

// The popup is a screen of its own in the manager, so it would outlast this panel unless removed
// here.
void ScoresScreen::onDispose() {
    signalExit.removeAll();
    removePopup();
}

void ScoresScreen::buildBoard() {
    const auto& at = G::pos->NEWS;
    buildPanel({.rules = {kFooter}}, at["panel_image"].y - (_hasCloseButton ? kRiseWithCloseButton : 0));
    addIcon("icon_facebook", at["icon_image"] + kIconShift);
    addCentredHeading(copyText("GENERAL.SCORES_GLOBAL"), at["title_text"].y);
    for (std::size_t slot = 0; slot < kTableSlots; ++slot)
        _panel->addChild(_art.image("menu_panel_highscore", tableSlot(slot)));
    _panel->addChild(_art.image("menu_panel_highscore_own", kOwnSlot));
}

void ScoresScreen::buildButtons() {
    const auto addButton = [this](std::string_view name, const SkinNames& skins, Point centre, auto action) {
        auto button = _panel->addChild(centredAt(_art.button(skins), centre));
        button->setName(name);
        button->onTriggered(*this, action);
        return button;
    };
    const auto toggle = [this] { toggleTable(); };
    const double width = frameWidth(*_panel);
    const double side = width + kSideButtonOverhang;

    // One arrow picture serves both sides. The centres lie 4 units outside the board, at x -4 and
    // width + 4. With just two tables to choose from, either arrow does the same.
    mirrored(addButton("previous", skins::kSmallArrow, kArrowInset, toggle));
    addButton("next", skins::kSmallArrow, {width - kArrowInset.x, kArrowInset.y}, toggle);
    addButton("invite", kInviteSkins, {side, kInviteY}, [] { NetData::inst().inviteFriends(); });
    if (_hasCloseButton)
        addButton("close", skins::kClose, {side, kCloseY}, [this] { close(); });
}

void ScoresScreen::buildBackdrop() {
    _backdrop = add<Quad>(ZqGlobals::stageWidth, ZqGlobals::stageHeight, 0x000000);
    tweenFromTo(*_backdrop, {.alpha = 0}, {.alpha = kDimmedAlpha},
                {.duration = kDimSeconds, .ease = ease::strongOut});
}

// Reached from the close button, which exists together with `_backdrop`. The panel turns deaf at
// once, or a second press during the 0.3 seconds would start another closing and another
// `signalExit`.
void ScoresScreen::close() {
    discard(_spinner);
    _panel->setTouchable(false);
    const TweenOptions leaving{.duration = kCloseSeconds, .ease = ease::strongOut};
    playTimeline(*this,
                 {{_panel, {}, TweenValues{.scale = kClosedScale, .alpha = 0}, leaving},
                  {_backdrop, {}, TweenValues{.alpha = 0}, leaving}},
                 [this] { signalExit.dispatch(); });
}

void ScoresScreen::logIn() {
    if (NetData::inst().isCheckedIn())
        postScore();
    else
        NetData::inst().connect();
}

// A total that counts as nothing is not posted. No answer would then come to bring up the table,
// so it is asked for directly.
void ScoresScreen::postScore() {
    if (const double score = G::model->calculateEBITTotal(); !money::isNothing(score))
        NetData::inst().setScore(score);
    else
        showGlobalTable();
}

void ScoresScreen::toggleTable() {
    discard(_rows);
    askForTable(_view == GLOBALS ? FRIENDS : GLOBALS);
}

void ScoresScreen::askForTable(std::string_view view) {
    showSpinner();
    // Set before the request goes out, because `showRows` compares the answer with it.
    _view = view;
    _nameText->setText(copyText(view == GLOBALS ? "GENERAL.SCORES_GLOBAL" : "GENERAL.SCORES_FRIENDS"));
    fadeInAnew(*_nameText, kTitleDelay);
    if (view == GLOBALS)
        NetData::inst().getGlobalScores();
    else
        NetData::inst().getFriendScores();
}

void ScoresScreen::showRows(ScoreTable table, const ZqFBUsers& users) {
    if (_view != (table == ScoreTable::Global ? GLOBALS : FRIENDS))
        return;
    discard(_spinner);
    discard(_rows);
    const auto rows = _panel->add<Sprite>();
    for (const auto& user : users) {
        // The slot is the number of rows already added, so skipped users leave no gap: ranks 0, 1
        // and 2 fill slots 0 and 1. Once ten rows stand, the rest are passed over.
        if (const std::size_t slot = rows->numChildren(); user->rank > 0 && slot < kTableSlots)
            rows->add<ScoreRow>(*user, user->first_name + " " + user->last_name)
                ->setPosition(tableSlot(slot));
    }
    // Added after the loop, as it would otherwise count as a table row.
    if (const auto& player = ZqFacebookGraph::userList().myself()) {
        rows->add<ScoreRow>(*player, player->name)->setPosition(kOwnSlot);
        if (G::debugScreen)
            G::debugScreen->log("User: " + player->toString());
    }
    rows->setTouchable(false);
    fadeInAnew(*rows);
    _rows = rows;
}

void ScoresScreen::offerRetry() {
    // Further errors while the question is open must not stack a second popup.
    if (_popup)
        return;
    _popup = PopupScreen::show(PopupScreen::kRetryLogin);
    _popup->signal_onConfirm.add(this, &ScoresScreen::onRetryAnswered);
}

void ScoresScreen::onRetryAnswered(bool isConfirmed) {
    // The popup goes first: `offerRetry` ignores an error while `_popup` is set, so a retry that
    // failed at once would go unanswered.
    removePopup();
    if (isConfirmed)
        logIn();
    else
        signalExit.dispatch();
}

void ScoresScreen::showSpinner() {
    discard(_spinner);
    _spinner = addChild(centredAt(_art.image("fb_load_spinner"),
                                  {ZqGlobals::stageCenterX, ZqGlobals::stageCenterY - kSpinnerRise}));
    _spinner->setName("spinner");
}

void ScoresScreen::removePopup() {
    // The local pointer keeps the popup alive until the manager has let it go.
    if (const auto popup = std::exchange(_popup, nullptr))
        ZqScreenManager::inst().removeScreen(*popup);
}

} // namespace brenlow

/*
 * Builds the news panel once, in `init`, from the model as it stands at that moment: the story for
 * the current news event, then a grid with the weather of the places. Positions come from the
 * `NEWS` section of the UI positions, or from the constants below where the section is not asked.
 * The two transitions only move or fade the objects that `init` has stored, so it has to run
 * before them.
 */
#include "icecream/screens/frame/NewsScreen.h"

#include "icecream/model/Model.h"
#include "icecream/model/data/UIPositions.h"
#include "icecream/screens/controls/Weather.h"

namespace brenlow {

namespace {

constexpr double kClippingY = 37;
constexpr LabelStyle kStoryTitle{188, 22, fonts::kText15};
constexpr LabelStyle kStoryText{.width = 188, .height = 80, .font = fonts::kText10, .fit = TextFit::Wrap};

constexpr Point kWeatherAt{10, 126};
constexpr std::size_t kWeatherRows = 15;
// Places fill the first column from the top before the second begins. Index 9 lands in column 1,
// row 1, so at x 102 and one strip's height plus 2 down.
constexpr std::size_t kRowsInColumn = 8;
constexpr double kColumnPitch = 102;
constexpr double kRowGap = 2;
// The weather picture's left edge lies this far in from the strip's right end.
constexpr double kIconRoom = 20;
constexpr Point kNameInset{6, 3};
constexpr LabelStyle kPlaceName{72, 12, fonts::kText10, G::TEXT_COLOR_BROWN, HAlign::Left};

} // namespace

void NewsScreen::init() {
    PanelScreen::init();
    const auto& at = G::pos->NEWS;
    buildPanel({.rules = {{52, 115, 116}}}, at["panel_image"].y);
    addIcon("icon_news", at["icon_image"]);
    addCentredHeading(copyText("GENERAL.NEWS"), at["title_text"].y);
    buildStory();
    buildWeather();
}

void NewsScreen::buildStory() {
    const auto& at = G::pos->NEWS;
    const double width = frameWidth(*_panel);
    const Copy::Entry story = G::model->xmlCopy().entryAt("NEWS.ITEM", G::model->newsEventID);
    _clipping = _panel->addChild(centredAcross(_art.image("news_clipping"), width, kClippingY));
    _titleText =
        _panel->addChild(centredAcross(makeLabel(story.title, kStoryTitle), width, at["newsTitle"].y));
    _descText = _panel->addChild(centredAcross(makeLabel(story.desc, kStoryText), width, at["newsDesc"].y));
}

void NewsScreen::buildWeather() {
    const auto places = G::model->vars().places();
    Children pictures;
    // The names go above all the pictures, so that each kind is drawn in one batch.
    const auto names = std::make_shared<Sprite>();
    // Places beyond the fifteenth are left out, so the second column holds seven at most.
    for (std::size_t i = 0; i < std::min(places.size(), kWeatherRows); ++i) {
        const PlaceData& place = *places[i];
        const auto strip = _art.image("weather_strip_bg");
        const auto [column, row] = std::div(static_cast<int>(i), static_cast<int>(kRowsInColumn));
        const Point at{column * kColumnPitch, row * (strip->height() + kRowGap)};
        strip->setPosition(at);
        pictures.push_back(strip);
        // A place without weather still gets its strip and its name, just no picture.
        if (place.weather)
            pictures.push_back(
                _art.image(weatherPicture(place.weather->name), at + Point{strip->width() - kIconRoom, 0}));
        names->addChild(makeLabel(G::model->xmlCopy().entryByLabel("PLACE.ITEM", place.name).title,
                                  kPlaceName, at + kNameInset));
    }
    pictures.push_back(names);
    _weatherPanel = _panel->addChild(makeGroup(kWeatherAt, pictures));
}

void NewsScreen::transitionIn() {
    // The delays stagger the parts: title, text, then the weather at 0.2 seconds.
    playEntry({
        headingIn(),
        iconIn(0),
        fadeIn(_titleText, {.delay = 0.12}),
        fadeIn(_descText, {.delay = 0.16}),
        popIn(_weatherPanel, {.delay = 0.2, .overshoot = 1}),
    });
}

void NewsScreen::transitionOut() {
    playExit({_iconImage, _clipping, _titleText, _descText, _weatherPanel});
}

} // namespace brenlow

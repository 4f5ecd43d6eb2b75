/*
 * Offers two languages on a white page. Either button ends in `choose`, which hands that
 * language's texts to the model and then signals that the screen is done.
 */
#include "icecream/screens/title/LanguageSelect.h"

#include "icecream/model/Model.h"
#include "icecream/screens/title/TitleButton.h"
#include "platform/core/Log.h"
#include "platform/display/Quad.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

namespace {

constexpr double kSpread = 70;
constexpr double kRise = 5;

} // namespace

void LanguageSelect::init() {
    ZqAbstractScreen::init();
    add<Quad>(ZqGlobals::stageWidth, ZqGlobals::stageHeight, 0xFFFFFF);
    english = addChoice("GENERAL.ENGLISH", "icon_lang_gb", -kSpread);
    english->addEventListener(Event::TRIGGERED, this, &LanguageSelect::onEnglish);
    italian = addChoice("GENERAL.ITALIAN", "icon_lang_it", kSpread);
    italian->addEventListener(Event::TRIGGERED, this, &LanguageSelect::onItalian);
}

std::shared_ptr<Button> LanguageSelect::addChoice(std::string_view caption, std::string_view flag,
                                                  double fromCentre) {
    // The offset is signed: -70 and 70 place the two buttons at equal distances left and right of
    // the centre, both 5 above it.
    const Point centre{ZqGlobals::stageCenterX + fromCentre, ZqGlobals::stageCenterY - kRise};
    // The button's own art comes from the splash atlas, the flag from the default `ArtKit`.
    return addChild(makeTitleButton(ArtKit(G::ATLAS_SPLASH), {caption}, centre, ArtKit().texture(flag)));
}

void LanguageSelect::onEnglish() {
    choose("English", G::model->xmlCopy_EN());
}

void LanguageSelect::onItalian() {
    choose("Italian", G::model->xmlCopy_IT());
}

void LanguageSelect::choose(std::string_view language, const Copy& copy) {
    trace(language);
    // The texts are set first, so that whoever hears the signal already finds the chosen language
    // in the model.
    G::model->setXML(copy);
    signalExit.dispatch();
}

} // namespace brenlow

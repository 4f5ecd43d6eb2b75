/*
 * Moves a line of text leftwards by a fixed step a frame and starts it again at the right edge
 * once it has gone. `lineOf` uses no ticker and prepares the text for one.
 */
#include "icecream/screens/title/Ticker.h"

#include "icecream/screens/controls/Labels.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "zq/common/ZqGlobals.h"

namespace brenlow {

namespace {

constexpr LabelStyle kLine{0, 14, fonts::kText10, G::TEXT_COLOR_WHITE, HAlign::Left, TextFit::Overflow};
constexpr double kLoopGap = 30;

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool isPrintable(char32_t character) {
    return (character >= U' ' || character == U'\t') && character != U'\uFFFD';
}

} // namespace

Ticker::Ticker(std::string_view text, double speed) : _speed(speed) {
    LabelStyle fitted = kLine;
    // This first label only measures the text; the one on show is made exactly as wide.
    fitted.width = makeLabel(text, kLine)->textBounds().width;
    _text = addChild(makeLabel(text, fitted, {ZqGlobals::stageWidth, 0}));
    _loopWidth = static_cast<int>(fitted.width + kLoopGap);
    runtime().signalFrame.add(*this, [this](double) { onEnterFrame(); });
}

std::string_view Ticker::lineOf(std::string_view download) {
    if (constexpr std::string_view kByteOrderMark = "\uFEFF"; download.starts_with(kByteOrderMark))
        download.remove_prefix(kByteOrderMark.size());
    download.remove_prefix(std::min(download.find_first_not_of(" \t\r\n"), download.size()));

    // With no line break the search gives `npos`, so the size or the limit decides.
    std::size_t length = std::min({download.find_first_of("\r\n"), download.size(), kLongestLine});
    // Steps back while the first byte left out continues a character. A three-byte character at
    // bytes 499 to 501 lowers the length from 500 to 499.
    while (length > 0 && length < download.size() && continuesCharacter(download[length]))
        --length;
    const std::string_view line = download.substr(0, length);
    const bool isPlainText = !line.starts_with('<') && std::ranges::all_of(decodeUtf8(line), isPrintable);
    return isPlainText ? line : std::string_view();
}

void Ticker::onEnterFrame() {
    const double x = _text->x() - _speed;
    // A text 200 wide restarts once its x is below -230.
    _text->setX(x + _loopWidth < 0 ? ZqGlobals::stageWidth : x);
}

} // namespace brenlow

#pragma once

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace brenlow {

/// One line of text that crosses the stage from the right, over and over. It moves by displayed frames,
/// whatever the game's pause and speed.
class Ticker : public Sprite {
public:
    static constexpr std::size_t kLongestLine = 500;

    /// `speed` is in pixels a frame.
    explicit Ticker(std::string_view text, double speed = 0.5);

    /// What may be shown of a downloaded text: its first line, cut to `kLongestLine` bytes between two
    /// characters. Empty for what is not plain text, such as a picture or a proxy's error page.
    static std::string_view lineOf(std::string_view download);

private:
    void onEnterFrame();

    std::shared_ptr<TextField> _text;
    double _speed;
    int _loopWidth = 0;
};

} // namespace brenlow

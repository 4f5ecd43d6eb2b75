#pragma once

#include "platform/core/Singleton.h"
#include "zq/debug/ZqDebugScrollPane.h"

namespace brenlow {

/// Asks the debug window that it reaches to log a text.
class ZqLogEvent : public Event {
public:
    static constexpr std::string_view LOG = "log";

    explicit ZqLogEvent(std::string_view text = "logText", int logCode = 0xFFFFFF, bool bubbles = true)
        : Event(LOG, bubbles), text(text), logCode(logCode) {}

    std::string text;
    int logCode;
};

/// Marks an operation as the library's own: a caller has to name it.
struct ZqInternal {
    explicit ZqInternal() = default;
};

/// A window of coloured log lines over the app. Every line also goes to the debug console, and that is all
/// that is seen of it until the window is given a parent on the stage. A line is text, never markup.
class ZqDebugLog : public Singleton<ZqDebugLog>, private Owner {
public:
    static constexpr int COLOUR_LOG = 0x808080;
    static constexpr int COLOUR_WARN = 0xFF8000;
    static constexpr int COLOUR_ERROR = 0xFF0000;
    static constexpr int COLOUR_INFO = 0xA7A7A7;
    static constexpr int COLOUR_SENT = 0x008000;
    static constexpr int COLOUR_RECIVED = 0x008080;
    static constexpr int COLOUR_LIGHT_STANDARD = 0x00FF00;

    struct Line {
        std::string text;
        Color colour;
    };

    ZqDebugLog();

    void init(Sprite* parent = nullptr);
    /// A colour of 0 or less leaves an empty line. With `flash` the light takes the line's colour.
    void log(std::string_view text, int colour = COLOUR_LOG, bool flash = false);
    void warn(std::string_view text);
    void error(std::string_view text);
    void info(std::string_view text) { log(text, COLOUR_INFO); }
    void sent(std::string_view text);
    void recived(std::string_view text);
    /// One line of every kind.
    void preview(ZqInternal);
    /// Minimises the window.
    void hide();

    const std::vector<Line>& lines() const { return _lines; }
    Sprite& container() const { return *_container; }
    const kit::IndicatorLight& light() const { return *_light; }

private:
    void onAddedToStage();
    void buildWindow();
    void onResized();
    void clear();
    void showLine(const Line& line);
    void comeToFront();

    std::vector<Line> _lines;
    bool _isMinimized = false;
    Stage* _stage = nullptr;
    std::shared_ptr<Sprite> _container = std::make_shared<Sprite>();
    std::shared_ptr<kit::IndicatorLight> _light =
        std::make_shared<kit::IndicatorLight>(COLOUR_LIGHT_STANDARD);
    /// Built on reaching the stage, when there are fonts and a width to build them with.
    std::shared_ptr<kit::Window> _window;
    std::shared_ptr<ZqDebugScrollPane> _pane;
};

} // namespace brenlow

/*
 * Collects log lines, sends each text to the trace output and shows the lines in a window once
 * there is a stage. Every kind of message ends in log, which stores the line and draws it if the
 * pane exists. Lines logged earlier wait in the list until the container reaches the stage, where
 * buildWindow draws them all. While the window is minimised, a flashing light announces new lines.
 */
#include "zq/debug/ZqDebugLog.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"

#include <nlohmann/json.hpp>

namespace brenlow {

namespace {

constexpr std::string_view kVersion = "0.7v";
constexpr double kWindowHeight = 200;
constexpr double kInset = 2;
constexpr Point kButtonSize{60, 20};
constexpr double kFlashInterval = 100;
constexpr double kFlashMilliseconds = 1500;

} // namespace

ZqDebugLog::ZqDebugLog() : Singleton("Only one ZqDebugLog is allowed; reach it through ZqDebugLog.inst.") {
    _container->addEventListener(Event::ADDED_TO_STAGE, *this, [this] { onAddedToStage(); });
    _container->addEventListener<ZqLogEvent>(ZqLogEvent::LOG, *this,
                                             [this](ZqLogEvent& event) { log(event.text); });
    // Keeps touches on the panel from bubbling on to the sprites that contain it.
    _container->addEventListener(TouchEvent::TOUCH, *this, [](Event& touch) { touch.stopPropagation(); });
}

void ZqDebugLog::init(Sprite* parent) {
    if (parent)
        parent->addChild(_container);
}

void ZqDebugLog::log(std::string_view text, int colour, bool flash) {
    // A line logged without flash sets the light back: after a warning it is 0xFF8000, and the
    // next sent line makes it 0x00FF00 again.
    _light->setColor(flash ? colour : COLOUR_LIGHT_STANDARD);
    // One timer serves one flash: a line that comes 1000 ms into it starts no second timer and
    // does not prolong it.
    if (_isMinimized && !_light->isFlashing()) {
        _light->flash(kFlashInterval);
        runtime().timers().setTimeout(*this, kFlashMilliseconds, [this] { _light->stopFlashing(); });
    }
    trace(text);
    _lines.push_back(colour > 0 ? Line{std::string(text), static_cast<Color>(colour)} : Line{});
    if (_pane)
        showLine(_lines.back());
    comeToFront();
}

void ZqDebugLog::warn(std::string_view text) {
    log(concat("WARNING: ", text), COLOUR_WARN, true);
}

void ZqDebugLog::error(std::string_view text) {
    log(concat("ERROR: ", text), COLOUR_ERROR, true);
}

void ZqDebugLog::sent(std::string_view text) {
    log(concat("SENT: ", text), COLOUR_SENT);
}

void ZqDebugLog::recived(std::string_view text) {
    log(concat("RECIVED: ", text), COLOUR_RECIVED);
}

void ZqDebugLog::preview(ZqInternal) {
    log("Example Log Message");
    warn("Example Warn Message");
    error("Example Error Message");
    info("Example info message");
    sent("Example sent message");
    recived("Example recived message");
}

void ZqDebugLog::hide() {
    // Remembered even without a window, so that buildWindow can open it minimised.
    _isMinimized = true;
    if (_window)
        _window->setMinimized(true);
}

void ZqDebugLog::onAddedToStage() {
    // Only the first arrival finds no stage recorded and goes on. comeToFront can move the
    // container to another parent, and a further arrival must not build a second window.
    if (std::exchange(_stage, _container->stage()))
        return;
    buildWindow();

    LocalStore& store = runtime().store("zq-min-debug");
    store.set("settings", {{"window_width", _stage->stageWidth()},
                           {"window_height", kWindowHeight},
                           {"minimized", _isMinimized}});
    store.commit();
    log(concat("Debug panel ", kVersion, " is up and running."));
}

void ZqDebugLog::buildWindow() {
    const double width = _stage->stageWidth();
    _window = _container->add<kit::Window>(width, kWindowHeight, "   Debug panel 4000");
    _window->titleBar().addChild(_light)->setPosition(18, 5);

    _pane = _window->content().add<ZqDebugScrollPane>(kInset, kInset);
    _pane->setAutoHideScrollBar(true);
    _pane->setSize(width - 2 * kInset, kWindowHeight - 28);
    for (const Line& line : _lines)
        showLine(line);

    _window->content()
        .add<kit::PushButton>(kButtonSize.x, kButtonSize.y, "Clear", [this] { clear(); })
        ->setPosition(width - kButtonSize.x - 14, kWindowHeight - kButtonSize.y - 28);

    // Attached before the minimised state is applied, so that onResized handles any resize this
    // causes.
    _window->addEventListener(kit::Window::RESIZE, *this, [this] { onResized(); });
    _window->setMinimized(_isMinimized);
}

void ZqDebugLog::onResized() {
    _isMinimized = _window->isMinimized();
    // Keeps the window on the bottom edge: 200 high on a stage of 600, it sits at 400.
    _window->setPosition(0, _stage->stageHeight() - _window->height());
    if (!_isMinimized)
        _light->stopFlashing();
}

void ZqDebugLog::clear() {
    // The stored lines and the drawn ones go together, and the notice then becomes the first line
    // of both.
    _lines.clear();
    _pane->content().removeChildren(true);
    log("Cleared!");
}

void ZqDebugLog::showLine(const Line& line) {
    Sprite& list = _pane->content();
    // Each line goes right below the last one drawn; the first starts at the inset.
    const double top = list.numChildren() > 0 ? list.children().back()->bounds().bottom() : kInset;
    const double width = _pane->width() - 24;
    const TextFormat format = kit::textFormat(line.colour);
    // A throwaway field of the same width measures the wrapped text, so the real one is made at
    // its full height.
    const double height = TextField(width, 0, line.text, format).textBounds().height;
    list.add<TextField>(width, height, line.text, format)->setPosition(kInset, top);
    // Updated before the maximum is read, so that the scroll reaches the line just added.
    _pane->update();
    _pane->vScrollbar().setValue(_pane->vScrollbar().maximum());
}

void ZqDebugLog::comeToFront() {
    // Climbs to the topmost parent and adds the container there last, above its siblings. A
    // container that has lost its parent goes back to the recorded stage; with neither, nothing
    // happens.
    Sprite* outermost = _container->parent() ? _container->parent() : _stage;
    while (outermost && outermost->parent())
        outermost = outermost->parent();
    if (outermost)
        outermost->addChild(_container);
}

} // namespace brenlow

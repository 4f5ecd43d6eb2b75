#pragma once

#include <map>
#include <string>

namespace brenlow {

class Stage;

/// The stage and the sizes that every screen lays itself out by. The start-up fills them once.
class ZqGlobals {
public:
    /// Records the stage, its present size and where the app was loaded from.
    static void init(Stage& runtimeStage);
    /// Takes the sizes from the stage anew, once it has been fitted to the screen.
    static void measure();

    static double framerate();
    static void setFramerate(double framesPerSecond);

    static inline Stage* stage = nullptr;
    /// Logical pixels.
    static inline double stageWidth = 0;
    static inline double stageHeight = 0;
    static inline double stageCenterX = 0;
    static inline double stageCenterY = 0;
    /// The viewport, in screen pixels.
    static inline double screenWidth = 0;
    static inline double screenHeight = 0;

    /// Whether the app was loaded from a local file, the address of its folder, and of the folder above that.
    static inline bool localMode = false;
    static inline std::string path;
    static inline std::string pathParent;
    /// The parameters that the app was loaded with.
    static inline std::map<std::string, std::string> flashVars;
};

} // namespace brenlow

#pragma once

#include "platform/display/DrawList.h"

#include <filesystem>
#include <string>

struct SDL_Window;

namespace brenlow {

class Stage;

struct WindowOptions {
    std::string title;
    /// Ignored in full screen, which takes the display's size.
    int width = 0;
    int height = 0;
    bool isFullscreen = false;
    /// Draws where nobody sees it, and needs no display.
    bool isOffscreen = false;
};

/// Decodes pictures and, once it has a window, draws the stage: on the GPU, or in software where there is
/// none.
class SdlGraphics : public GraphicsDevice {
public:
    SdlGraphics();

    /// Throws one clear line when there is no display.
    void openWindow(const WindowOptions& options);
    /// Null before `openWindow`.
    SDL_Window* window() const;
    /// In pixels, of which a dense display has several to the point.
    Point windowSize() const;
    void setIcon(const Bitmap& icon);

    void draw(const Stage& stage);
    void present();
    /// Waits until what `draw` asked for has really been drawn.
    void finish() const;
    /// What `draw` has just drawn.
    Bitmap readPixels() const;
    /// The last frame's draw calls.
    const DrawList& drawList() const { return _list; }

    std::shared_ptr<const Bitmap> decode(std::string_view bytes, std::string* failure = nullptr) override;
    std::unique_ptr<DeviceTexture> upload(const Bitmap& bitmap) override;

    /// Throws when the file cannot be written.
    static void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

private:
    struct Context;
    class SdlTexture;

    void drawBatch(const DrawList::Batch& batch);

    /// Shared with every texture, which must go before its renderer.
    std::shared_ptr<Context> _context;
    DrawList _list;
    std::vector<int> _indices;
};

} // namespace brenlow

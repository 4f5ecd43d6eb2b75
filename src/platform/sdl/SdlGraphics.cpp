/*
 * Opens the window and draws the stage in it through SDL's renderer, and also decodes, uploads,
 * reads and saves pictures. The window and renderer live in a shared context that each texture
 * also holds, so they outlast the last texture. For each frame `draw` has the stage fill a draw
 * list, then sends its batches as triangles, or as single blits on the software renderer;
 * `present` shows the result. `openWindow` must come before anything that draws, measures or
 * uploads.
 */
#include "platform/sdl/SdlGraphics.h"

#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/sdl/OperatingSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace brenlow {

namespace {

/// Fills the bands beside a stage that does not have the window's shape.
constexpr Rgba kBandColor{0x22, 0x1B, 0x1C, 0xFF};
constexpr int kBytesPerPixel = sizeof(Rgba);

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(concat(what, ": ", SDL_GetError()));
}

/// The image decoder writes its complaint about a damaged file straight to the standard error, where it would
/// stand without the file's name. This holds such lines back, so that the caller can report them with it.
class HeldBackErrors {
public:
    // Points the error descriptor itself at a temporary file, since the decoder's library does not
    // go through this code. When the file or the copy of the descriptor cannot be had, messages
    // simply go where they always did.
    HeldBackErrors() : _file(std::tmpfile()) {
        // What was written before belongs to the real standard error, not to the file.
        std::fflush(stderr);
        if (_file)
            _saved = dup(STDERR_FILENO);
        if (_saved >= 0)
            dup2(fileno(_file), STDERR_FILENO);
    }
    HeldBackErrors(const HeldBackErrors&) = delete;
    HeldBackErrors& operator=(const HeldBackErrors&) = delete;
    ~HeldBackErrors() { release(); }

    /// Gives the standard error back, and what was written to it meanwhile, without the last line break.
    std::string release() {
        // May be called twice: the first call empties both members, so the destructor finds
        // nothing left to do.
        std::string text;
        if (_saved >= 0) {
            std::fflush(stderr);
            dup2(_saved, STDERR_FILENO);
            close(std::exchange(_saved, -1));
            // The redirected descriptor shares its position with the file, which therefore stands
            // behind the last message.
            std::rewind(_file);
            for (int letter; (letter = std::fgetc(_file)) != EOF;)
                text += static_cast<char>(letter);
        }
        if (_file)
            std::fclose(std::exchange(_file, nullptr));
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

private:
    std::FILE* _file;
    int _saved = -1;
};

/// The surface only borrows the pixels.
Surface surfaceOf(const Bitmap& bitmap) {
    // SDL asks for a pointer it may write through. The bitmap has to outlive the surface.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, 32, bitmap.width * kBytesPerPixel,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

SDL_Rect wholePixels(const Rect& rect) {
    const auto nearest = [](double value) { return static_cast<int>(std::lround(value)); };
    // The edges are rounded, not the size, so neighbours meet without a gap. From 0.4 to 1.6
    // becomes 0 to 2, and a neighbour that begins at 1.6 begins at 2; the rounded width of 1.2
    // would have left a column open.
    return {nearest(rect.x), nearest(rect.y), nearest(rect.right()) - nearest(rect.x),
            nearest(rect.bottom()) - nearest(rect.y)};
}

/// SDL falls back on drivers that show nothing. That is no display, unless it was asked for.
bool hasFallenBackOnNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Draws one quad as a blit. SDL's software triangles overflow, and crash, on large pictures.
void blitQuad(SDL_Renderer* renderer, SDL_Texture* texture, const Rect& page,
              std::span<const Vertex> corners) {
    // The corners come as first, across, down and opposite.
    const Vertex& first = corners.front();
    const Vertex& last = corners.back();
    const Point across{corners[1].x - first.x, corners[1].y - first.y};
    const Point down{corners[2].x - first.x, corners[2].y - first.y};
    const Point size{std::hypot(across.x, across.y), std::hypot(down.x, down.y)};
    // The target is the quad turned upright about its own middle. Take the corners (20,0),
    // (20,10), (0,0) and (0,10): the sides are 10 and 20 long and the middle is (10,5), so the
    // target starts at (5,-5) and is 10 wide and 20 high.
    const SDL_Rect target =
        wholePixels({(first.x + last.x - size.x) / 2, (first.y + last.y - size.y) / 2, size.x, size.y});
    const Rgba color = first.color;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, &target);
        return;
    }

    // Texture coordinates are fractions of the page: 0.25 on a page 1024 wide is pixel 256.
    const SDL_Rect source = wholePixels(Matrix{.a = page.width, .d = page.height}.apply(
        Rect{first.u, first.v, last.u - first.u, last.v - first.v}));
    // Measured on the downward side, which a horizontal flip leaves as it is. In the example above
    // that side is (-20,0), so atan2(20, 0) gives 90 degrees.
    const double degrees = std::atan2(-down.x, down.y) * 180 / std::numbers::pi;
    // The sign of the cross product tells a mirrored quad: across (-10,0) and down (0,20) give
    // -200, which is below 0.
    const bool isMirrored = across.x * down.y < across.y * down.x;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    // Without a centre of its own, the picture turns about the middle of the target, which is also
    // the quad's.
    SDL_RenderCopyEx(renderer, texture, &source, &target, degrees, nullptr,
                     isMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

} // namespace

// Owns the window, the renderer and one use of SDL's video subsystem. `SdlGraphics` and its
// textures share it.
struct SdlGraphics::Context {
    explicit Context(bool isOffscreen) {
        if (isOffscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without this folder there is no Wayland, and trying it only prints a complaint of its own.
        else if (!SDL_getenv("XDG_RUNTIME_DIR"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            fail("There is no display to open a window on");
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        // Taken down in reverse order: the renderer draws in the window, and both need the
        // subsystem.
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool isSoftware = false;
};

class SdlGraphics::SdlTexture final : public DeviceTexture {
public:
    SdlTexture(std::shared_ptr<Context> context, const Bitmap& bitmap)
        : _context(std::move(context)),
          _texture(SDL_CreateTexture(_context->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     bitmap.width, bitmap.height)) {
        if (!_texture)
            fail("A picture cannot be put on the GPU");
        SDL_UpdateTexture(_texture, nullptr, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    }
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    ~SdlTexture() override { SDL_DestroyTexture(_texture); }

    SDL_Texture* sampled(bool smoothing) {
        // Flushes only on a real change, so pictures drawn alike stay in one batch.
        if (std::exchange(_isSmoothed, smoothing) != smoothing) {
            // The mode belongs to the texture and changes at once, so what waits to be drawn must go first.
            SDL_RenderFlush(_context->renderer);
            SDL_SetTextureScaleMode(_texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        return _texture;
    }

private:
    std::shared_ptr<Context> _context;
    SDL_Texture* _texture;
    bool _isSmoothed = true;
};

SdlGraphics::SdlGraphics() {
    os::releaseLargeBlocksWhenFreed();
}

void SdlGraphics::openWindow(const WindowOptions& options) {
    // Kept local until all has succeeded. If a step throws, the context closes whatever was
    // already opened, and `_context` stays as it was.
    auto context = std::make_shared<Context>(options.isOffscreen);
    if (hasFallenBackOnNothing())
        throw std::runtime_error("There is no display to open a window on.");

    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0);
    SDL_DisplayMode mode{.w = options.width, .h = options.height};
    if (options.isFullscreen)
        SDL_GetDesktopDisplayMode(0, &mode);
    // Tries a window for OpenGL first, then a plain one. The second round does nothing when the
    // first has succeeded; the renderers below are tried in the same way.
    for (const Uint32 drawing : {static_cast<Uint32>(SDL_WINDOW_OPENGL), Uint32{0}})
        if (!context->window)
            context->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, mode.w, mode.h, flags | drawing);
    if (!context->window)
        fail("The window cannot be opened");

    for (const Uint32 kind : {SDL_RENDERER_ACCELERATED, SDL_RENDERER_SOFTWARE})
        if (!context->renderer)
            context->renderer = SDL_CreateRenderer(context->window, -1, kind);
    if (!context->renderer)
        fail("The window cannot be drawn in");
    // Covers the plain fills of the software path; each texture sets its own mode.
    SDL_SetRenderDrawBlendMode(context->renderer, SDL_BLENDMODE_BLEND);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(context->renderer, &info);
    context->isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    trace("Drawing with ", info.name, " on ", SDL_GetCurrentVideoDriver());
    _context = std::move(context);
}

SDL_Window* SdlGraphics::window() const {
    return _context ? _context->window : nullptr;
}

Point SdlGraphics::windowSize() const {
    int width = 1, height = 1;
    // Counted in pixels, which can be more than the size asked for on a dense screen. At least 1
    // each way, so that a scale worked out from it never divides by zero.
    SDL_GetRendererOutputSize(_context->renderer, &width, &height);
    return {static_cast<double>(std::max(1, width)), static_cast<double>(std::max(1, height))};
}

void SdlGraphics::setIcon(const Bitmap& icon) {
    // SDL copies the icon, so the borrowed surface may end here.
    SDL_SetWindowIcon(_context->window, surfaceOf(icon).get());
}

void SdlGraphics::draw(const Stage& stage) {
    stage.drawInto(_list, windowSize());
    SDL_RenderSetClipRect(_context->renderer, nullptr);
    SDL_SetRenderDrawColor(_context->renderer, kBandColor.r, kBandColor.g, kBandColor.b, kBandColor.a);
    // Clears the whole window in the band colour; where the stage does not reach, it stays
    // visible.
    SDL_RenderClear(_context->renderer);
    for (const DrawList::Batch& batch : _list.batches())
        drawBatch(batch);
}

void SdlGraphics::drawBatch(const DrawList::Batch& batch) {
    // The cast relies on the page's texture having come from `upload`. A batch without a page is
    // plain colour.
    SDL_Texture* texture =
        batch.page ? static_cast<SdlTexture&>(batch.page->deviceTexture()).sampled(batch.smoothing) : nullptr;
    const SDL_Rect clip = wholePixels(batch.clip);
    SDL_RenderSetClipRect(_context->renderer, &clip);
    if (_context->isSoftware) {
        // Takes four vertices at a time, so a batch must hold whole quads.
        for (std::span<const Vertex> rest = batch.vertices; !rest.empty(); rest = rest.subspan(4))
            blitQuad(_context->renderer, texture, batch.page ? batch.page->area() : Rect{}, rest.first(4));
        return;
    }

    // Each quad is two triangles that share a side: 8 vertices need 8 / 4 * 6 = 12 indices. The
    // list is kept between batches and only grows. When it holds one quad's 6 indices, `first`
    // starts at 6 / 6 * 4 = 4, and 4, 5, 6, 6, 5, 7 are added.
    const std::size_t indexCount = batch.vertices.size() / 4 * 6;
    for (int first = static_cast<int>(_indices.size() / 6 * 4); _indices.size() < indexCount; first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first + 2, first + 1, first + 3});
    // A batch must not be empty here. The strides let SDL read position, colour and texture
    // coordinates straight from the vertices, without copying them apart.
    const Vertex& first = batch.vertices.front();
    SDL_RenderGeometryRaw(_context->renderer, texture, &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                          sizeof(Vertex), static_cast<int>(batch.vertices.size()), _indices.data(),
                          static_cast<int>(indexCount), sizeof(int));
}

void SdlGraphics::present() {
    SDL_RenderPresent(_context->renderer);
}

void SdlGraphics::finish() const {
    constexpr SDL_Rect kCorner{0, 0, 1, 1};
    Rgba pixel;
    // The pixel itself is not used. Reading it back makes SDL carry out the drawing that still
    // waits.
    SDL_RenderReadPixels(_context->renderer, &kCorner, SDL_PIXELFORMAT_RGBA32, &pixel, kBytesPerPixel);
}

Bitmap SdlGraphics::readPixels() const {
    const Point size = windowSize();
    Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
    if (SDL_RenderReadPixels(_context->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                             bitmap.width * kBytesPerPixel) != 0)
        fail("The window cannot be read");
    for (Rgba& pixel : bitmap.pixels)
        pixel.a = 0xFF;
    return bitmap;
}

std::shared_ptr<const Bitmap> SdlGraphics::decode(std::string_view bytes, std::string* failure) {
    HeldBackErrors complaints;
    // The 1 lets the image library close the stream, also on failure. The bytes are only borrowed
    // while it decodes.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                    SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The standard error has to be back before anything below writes to it. Converting comes
    // earlier, and a failure there leaves a null surface, which is handled as a failed decode.
    std::string complaint = complaints.release();
    if (!surface) {
        // The decoder's own words say more than SDL's error, which stands in when there are none.
        // The caller may pass null if it does not want the reason.
        if (failure)
            *failure = complaint.empty() ? SDL_GetError() : std::move(complaint);
        return nullptr;
    }
    // A warning about a picture that decoded is passed on as the decoder wrote it.
    if (!complaint.empty())
        std::fprintf(stderr, "%s\n", complaint.c_str());
    // Rows of four-byte pixels have no padding, so the surface's pixels serve as they are.
    const std::shared_ptr<SDL_Surface> decoded = std::move(surface);
    return std::make_shared<Bitmap>(decoded->w, decoded->h,
                                    std::shared_ptr<Rgba[]>(decoded, static_cast<Rgba*>(decoded->pixels)));
}

std::unique_ptr<DeviceTexture> SdlGraphics::upload(const Bitmap& bitmap) {
    return std::make_unique<SdlTexture>(_context, bitmap);
}

void SdlGraphics::writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (IMG_SavePNG(surfaceOf(bitmap).get(), file.c_str()) != 0)
        fail("Cannot write " + file.string());
}

} // namespace brenlow

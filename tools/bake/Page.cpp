/*
 * Stores identical rasters once, tries the remaining cells at a range of page widths and pastes
 * them into the layout of smallest area. The id of a cell is the index of the first piece with its
 * pixels, and `cellOfPiece` leads from a piece back to its cell, so twins share a place.
 */
#include "bake/Page.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace brenlow {

namespace {

constexpr int kMargin = 1;
constexpr int kWidthStep = 64;

struct Layout {
    int width;
    int height;
    std::vector<stbrp_rect> cells;
};

std::optional<Layout> layOut(std::vector<stbrp_rect> cells, int width) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    // With as many nodes as the page is wide, stb_rect_pack need not round widths up.
    stbrp_init_target(&context, width, Page::kMaxSize, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())))
        return std::nullopt;
    // Starts at 1 so that a page without cells still has a row.
    int height = 1;
    for (const stbrp_rect& cell : cells)
        height = std::max(height, cell.y + cell.h);
    return Layout{width, height, std::move(cells)};
}

std::optional<Layout> smallestLayout(const std::vector<stbrp_rect>& cells) {
    std::optional<Layout> best;
    // The height follows from the packing, so only widths are tried, from 2048 down to 64. On
    // equal areas the wider page stays.
    for (int width = Page::kMaxSize; width > 0; width -= kWidthStep) {
        auto layout = layOut(cells, width);
        if (layout && (!best || layout->width * layout->height < best->width * best->height))
            best = std::move(layout);
    }
    return best;
}

} // namespace

std::optional<Page> Page::pack(const std::vector<Raster>& pieces, Pixel background) {
    std::vector<stbrp_rect> cells;
    std::vector<std::size_t> cellOfPiece;
    for (const Raster& piece : pieces) {
        const auto twin = std::find_if(cells.begin(), cells.end(),
                                       [&](const stbrp_rect& cell) { return pieces[cell.id] == piece; });
        cellOfPiece.push_back(twin - cells.begin());
        if (twin == cells.end())
            cells.push_back({.id = static_cast<int>(&piece - pieces.data()),
                             .w = piece.width() + 2 * kMargin,
                             .h = piece.height() + 2 * kMargin});
    }

    const auto layout = smallestLayout(cells);
    if (!layout)
        return std::nullopt;

    Page page{.raster = Raster(layout->width, layout->height, background)};
    for (const stbrp_rect& cell : layout->cells)
        page.raster.paste(pieces[cell.id], cell.x + kMargin, cell.y + kMargin, kMargin);
    // stb_rect_pack restores the order of the cells after packing, so the indices still hold.
    for (const std::size_t index : cellOfPiece) {
        const stbrp_rect& cell = layout->cells[index];
        page.places.push_back(
            {cell.x + kMargin, cell.y + kMargin, cell.w - 2 * kMargin, cell.h - 2 * kMargin});
    }
    return page;
}

} // namespace brenlow

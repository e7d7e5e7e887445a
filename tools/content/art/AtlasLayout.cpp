#include "content/art/AtlasLayout.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

namespace {

/// Pictures are packed on a grid of cells, so that a texel of the first two mipmaps never straddles two of them.
constexpr int CellSize = 4;
constexpr int Padding = CellSize;
constexpr int PageCells = 2048 / CellSize;
constexpr int BigArea = 720 * 720;
/// Packing never fills a page wholly; this much extra width keeps it near to square.
constexpr double WidthSlack = 1.1;

int CellsFor(int texels) {
    return (texels + 2 * Padding + CellSize - 1) / CellSize;
}

bool IsBig(Int2 size) {
    return size.x * size.y >= BigArea || CellsFor(std::max(size.x, size.y)) > PageCells;
}

int PageWidthFor(std::span<const stbrp_rect> blocks) {
    double area = 0;
    int widest = 0;
    for (const stbrp_rect& block : blocks) {
        area += block.w * block.h;
        widest = std::max(widest, block.w);
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * WidthSlack), widest, PageCells);
}

/// Adds a page with as many of `blocks` as fit, and leaves the others in the list.
void FillPage(AtlasLayout& layout, std::vector<stbrp_rect>& blocks) {
    std::vector<stbrp_node> nodes(PageCells);
    stbrp_context packer;
    stbrp_init_target(&packer, PageWidthFor(blocks), PageCells, nodes.data(), PageCells);
    stbrp_pack_rects(&packer, blocks.data(), static_cast<int>(blocks.size()));

    AtlasLayout::Page page{.padding = Padding};
    for (const stbrp_rect& block : blocks) {
        if (block.was_packed != 0) {
            const Int2 corner{block.x * CellSize + Padding, block.y * CellSize + Padding};
            layout.places[static_cast<std::size_t>(block.id)] = {layout.pages.size(), corner};
            page.size.x = std::max(page.size.x, (block.x + block.w) * CellSize);
            page.size.y = std::max(page.size.y, (block.y + block.h) * CellSize);
        }
    }
    layout.pages.push_back(page);
    std::erase_if(blocks, [](const stbrp_rect& block) { return block.was_packed != 0; });
}

} // namespace

AtlasLayout AtlasLayout::Pack(std::span<const Int2> sizes) {
    AtlasLayout layout;
    layout.places.resize(sizes.size());
    std::vector<stbrp_rect> blocks;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        if (IsBig(sizes[index])) {
            layout.places[index].page = layout.pages.size();
            layout.pages.push_back({.size = sizes[index]});
        } else {
            blocks.push_back({static_cast<int>(index), CellsFor(sizes[index].x), CellsFor(sizes[index].y), 0, 0, 0});
        }
    }
    while (!blocks.empty()) {
        FillPage(layout, blocks);
    }
    return layout;
}

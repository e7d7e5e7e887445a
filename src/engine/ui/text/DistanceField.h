#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// One byte a pixel, top row first.
struct GrayImage {
    GrayImage() = default;
    GrayImage(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns * rows)) {}

    std::uint8_t& At(int x, int y) { return pixels[Index(x, y)]; }
    std::uint8_t At(int x, int y) const { return pixels[Index(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

/// Turns a shape's coverage into the distance from its edge, from which it can be drawn sharply at any size and
/// weight. The result is `reduction` times coarser and has a margin of `reach` of its own pixels all round. Its
/// values are one half on the edge, and arrive at 0 outside and 1 inside at a distance of `reach`.
GrayImage MakeDistanceField(const GrayImage& coverage, int reduction, int reach);

#pragma once

#include <compare>
#include <string_view>

/// The coarsest step of the drawing order. config/sorting-layers.xml names the layers from back to front, and content
/// writes a layer's name. A layer compares as greater than those behind it.
struct SortingLayer {
    /// Counted from the layer "Default".
    int position = 0;

    /// Throws when there is no such layer.
    static SortingLayer Named(std::string_view name);

    auto operator<=>(const SortingLayer&) const = default;
};

void ParseValue(std::string_view text, SortingLayer& value);

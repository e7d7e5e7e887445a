#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

/// Decides where in which page each picture of an atlas goes.
struct AtlasLayout {
    struct Page {
        Int2 size{};
        /// The texels round each picture that repeat its edge, so that filtering never reads a neighbour.
        int padding = 0;
    };

    struct Place {
        std::size_t page = 0;
        Int2 corner{}; ///< The picture's top left texel.
    };

    std::vector<Page> pages;
    std::vector<Place> places; ///< In the order of the sizes given.

    /// Small pictures share pages; a big one gets a page of exactly its size, loaded only when it is used.
    static AtlasLayout Pack(std::span<const Int2> sizes);
};

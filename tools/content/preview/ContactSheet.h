#pragma once

#include "engine/render/Bitmap.h"

#include <string>
#include <vector>

/// Pictures of one size, laid out in rows with a caption under each.
class ContactSheet {
public:
    void Add(Bitmap picture, std::string caption) { _cells.push_back({std::move(picture), std::move(caption)}); }

    /// A lone picture is answered as it is. Pictures are shrunk when the sheet would be too wide to take in.
    /// `columns` is 0 for a sheet that is about as wide as it is high.
    Bitmap Compose(int columns = 0) const;

private:
    struct Cell {
        Bitmap picture;
        std::string caption;
    };

    std::vector<Cell> _cells;
};

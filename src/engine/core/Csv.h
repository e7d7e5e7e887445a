#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Reads comma-separated tables. A field in double quotes may hold commas and line ends, and writes a double
/// quote as two.
namespace Csv {

using Row = std::vector<std::string>;

struct Options {
    /// Leaves out the rows at the end in which every field is empty.
    bool dropTrailingEmptyLines = true;
    /// Fields beyond this many are left out.
    size_t maxColumns = SIZE_MAX;
};

/// Never fails: an unclosed quote runs to the end of the text. Every row has at least one field, and rows are
/// not padded to equal length. Lines may end in LF, CR LF or CR, and a byte order mark is skipped.
std::vector<Row> Parse(std::string_view text, const Options& options = {});

} // namespace Csv

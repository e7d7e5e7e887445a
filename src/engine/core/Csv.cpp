/*
 * Cuts a table into rows and fields by consuming one string_view from the front. Parse takes rows
 * until the text is empty, and each helper removes what it has read, so the next one starts right
 * behind it.
 */
#include "engine/core/Csv.h"

#include <algorithm>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool Skip(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

std::string TakeField(std::string_view& text) {
    std::string field;
    // For "a""b" the first pass adds a and, seeing another quote, a quote mark; that quote then
    // opens the second pass, which adds b.
    while (Skip(text, "\"")) {
        field += TakeUntil(text, "\"");
        Skip(text, "\"");
        if (text.starts_with('"')) {
            field += '"';
        }
    }
    return field.append(TakeUntil(text, ",\r\n"));
}

Csv::Row TakeRow(std::string_view& text, size_t maxColumns) {
    Csv::Row row;
    do {
        std::string field = TakeField(text);
        // The first field is kept even when maxColumns is 0.
        if (row.empty() || row.size() < maxColumns) {
            row.push_back(std::move(field));
        }
    } while (Skip(text, ","));
    Skip(text, "\r");
    Skip(text, "\n");
    return row;
}

} // namespace

std::vector<Csv::Row> Csv::Parse(std::string_view text, const Options& options) {
    Skip(text, ByteOrderMark);
    std::vector<Row> rows;
    while (!text.empty()) {
        rows.push_back(TakeRow(text, options.maxColumns));
    }
    while (options.dropTrailingEmptyLines && !rows.empty() && std::ranges::all_of(rows.back(), &std::string::empty)) {
        rows.pop_back();
    }
    return rows;
}

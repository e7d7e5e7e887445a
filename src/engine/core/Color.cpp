/*
 * Turns hex text into colour channels and blends gradient stops into one colour.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <array>
#include <charconv>

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }

    const std::size_t digits = text.size() > 4 ? 2 : 1;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // The pointer reaches the end only if each digit was hex, so "#12g" gives nothing.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        // One digit is divided by 15, so 8 gives 0.533, the same as "88" divided by 255.
        channels[i] = float(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Gradient::Evaluate(float position) const {
    if (stops.empty()) {
        return Color::White();
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const Stop& from = stops[i - 1];
        const Stop& to = stops[i];
        // The first stop beyond the position ends the search. At or past the last stop, or with a
        // single stop, the loop finds none.
        if (position < to.position) {
            return Lerp(from.color, to.color, InverseLerp(from.position, to.position, position));
        }
    }
    return stops.back().color;
}

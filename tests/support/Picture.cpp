/*
 * Turns a captured screen into colours a test can ask for by point, with y counted upwards.
 */
#include "support/Picture.h"

#include "engine/Engine.h"
#include "engine/render/Screen.h"

#include <fmt/core.h>

Picture::Picture() : _bitmap(Screen::Capture()) {}

Color Picture::At(Vec2 point) const {
    const Int2 pixel = glm::floor(point);
    // Clamping changes just those pixels that lie outside, so a point at x = width is refused
    // while width - 0.5 passes.
    if (pixel != glm::clamp(pixel, Int2(0), _bitmap.size - 1)) {
        throw std::out_of_range(fmt::format("({}, {}) is off the screen", point.x, point.y));
    }
    // Bitmap rows run from the top: at a height of 720, y = 0 reads row 719.
    return ToColor(_bitmap.At(pixel.x, _bitmap.size.y - 1 - pixel.y));
}

testing::AssertionResult Picture::Shows(Vec2 point, const Color& expected, float tolerance) const {
    const Color shown = At(point);
    const Color error = shown - expected;
    // The worst channel decides, and alpha is ignored.
    if (std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("({}, {}) shows {:.2f} {:.2f} {:.2f}", point.x, point.y, shown.r,
                                                      shown.g, shown.b);
}

void Picture::Save(std::string_view name) const {
    _bitmap.SavePng(Engine::InstallFolder() / "screenshots" / fmt::format("{}.png", name));
}

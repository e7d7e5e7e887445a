/*
 * Gives drawing tests one fixed scene setup, in which a position in a scene is also the pixel to
 * look at.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

#include <fmt/core.h>

/// A small black screen, seen by a camera whose world is that screen's pixels.
class DrawingTest : public EngineTest {
protected:
    static constexpr Color Red = Color::Rgb(0xff0000);
    static constexpr Color Green = Color::Rgb(0x00ff00);
    static constexpr Color Blue = Color::Rgb(0x0000ff);
    static constexpr Color White = Color::White();
    static constexpr Color Black = Color::Black();

    // An orthoSize of 100 is half the height, so the view is 200 tall and 400 wide, with (0, 0) at
    // the lower left.
    void Show(std::string_view objects, std::string_view cameraFields = "") {
        Screen::Resize({400, 200});
        LoadScene(
            fmt::format(R"(<Object name="Main Camera" position="200 100"><Camera orthoSize="100" {}/></Object>{})",
                        cameraFields, objects));
    }
};

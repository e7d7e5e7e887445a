#pragma once

#include "engine/render/Bitmap.h"

#include <gtest/gtest.h>

/// The screen as real OpenGL draws it at this moment. Works in any `EngineTest`; `Screen::Resize` chooses the size.
///
///     const Picture picture;
///     EXPECT_TRUE(picture.Shows({640, 360}, Color::Rgb(0xff0000)));
///     picture.Save("Shop");
class Picture {
public:
    Picture();

    /// The point is in screen pixels, from the bottom left.
    Color At(Vec2 point) const;
    testing::AssertionResult Shows(Vec2 point, const Color& expected, float tolerance = 0.02f) const;
    const Bitmap& GetBitmap() const { return _bitmap; }

    /// Writes screenshots/NAME.png in the build folder, for a person to look at.
    void Save(std::string_view name) const;

private:
    Bitmap _bitmap;
};

#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DisplayOptions.h"

#include <vector>

class DrawList;
class Texture;

enum class ScreenOrientation { Landscape, Portrait };

/// What the player sees, be it a window or only imagined. Positions on it are pixels from its bottom left.
class Screen {
public:
    /// Content is made for this size. A wider screen sees more, and a narrower one keeps the full width.
    static constexpr Vec2 ReferenceSize{1920, 1080};

    static Int2 Size();
    static float Aspect() { return float(Size().x) / float(Size().y); }
    static ScreenOrientation Orientation();
    /// The part that no notch or rounded corner hides.
    static Rect SafeArea();

    static bool HasWindow();
    /// From the window system's coordinates, which count points from the top left.
    static Vec2 FromWindowPoint(Vec2 point);

    /// Gives a screen without a window another size.
    static void Resize(Int2 size);
    /// Takes these many pixels from the safe area: at the left and bottom, and at the right and top.
    static void SetUnsafeMargins(Vec2 leftBottom, Vec2 rightTop);

    /// Draws the scenes as they are now and returns the picture. Works in every display mode.
    static Bitmap Capture();
    /// Gathers what would be drawn on the screen now, without drawing it. Valid until the next frame.
    static const DrawList& BuildDrawList();
    /// Of the last frame that was drawn, textures included.
    static int DrawCalls();

    /// Puts an unchanging texture on the graphics card ahead of its first frame, as that frame would, unless the
    /// textures there would then take more of the memory than is set aside for them. Answers whether that took any
    /// work; there is none to do where frames are not drawn and nothing has been captured.
    static bool PrepareTexture(const Texture& texture);
    /// Lets go of the graphics card's copies of the unchanging textures that the last frame did not draw, but if
    /// `keepPrepared` not of those prepared since the last time. Any of them drawn again is made again.
    static void ReleaseUndrawnTextures(bool keepPrepared);
    /// The unchanging textures on the graphics card now.
    static std::vector<const Texture*> ResidentTextures();

    // The engine's steps.
    static void Open(const DisplayOptions& options);
    static void FollowWindowSize();
    static void DrawFrame();
};

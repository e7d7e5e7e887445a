/*
 * World and screen points become viewport points through the camera, and one shared step then
 * turns those into canvas units.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

/// Converts points to a canvas's units, counted from its middle.
namespace TavikBrennock::Extensions::CanvasExtensions {

inline Vec2 ViewportPointToCanvasPoint(const Canvas& canvas, Vec2 point) {
    // On a canvas 800 wide, a viewport x of 0.75 gives 200.
    return (point - 0.5f) * canvas.GetObject().Size();
}

inline Vec2 WorldPointToCanvasPoint(const Canvas& canvas, Vec2 point, const Camera& camera) {
    return ViewportPointToCanvasPoint(canvas, camera.WorldToViewport(point));
}

inline Vec2 ScreenPointToCanvasPoint(const Canvas& canvas, Vec2 point, const Camera& camera) {
    return ViewportPointToCanvasPoint(canvas, camera.ScreenToViewport(point));
}

} // namespace TavikBrennock::Extensions::CanvasExtensions

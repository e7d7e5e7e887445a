/*
 * Lets a camera see the renderers on its culling mask's layers.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"

bool Renderer::IsSeenBy(const Camera& camera) const {
    return camera.CullingMask().Contains(GetObject().Layer());
}

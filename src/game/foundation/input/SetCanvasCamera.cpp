/*
 * Searches the cameras once, on start, and gives the canvas the first match.
 */
#include "game/foundation/input/SetCanvasCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"

REGISTER_COMPONENT(SetCanvasCamera);

void SetCanvasCamera::Describe(Schema<SetCanvasCamera>& schema) {
    schema.Required("layer", &SetCanvasCamera::_layer);
}

void SetCanvasCamera::OnStart() {
    const std::optional<int> layer = Layers::Find(_layer);
    for (Camera* camera : Camera::All()) {
        // An unknown layer name gives no layer, and then, as when no camera matches, the canvas
        // keeps the camera it had.
        if (layer && camera->CullingMask().Contains(*layer)) {
            GetComponent<Canvas>()->SetCamera(camera);
            return;
        }
    }
}

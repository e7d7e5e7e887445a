#pragma once

#include "engine/scene/Component.h"

/// Gives its canvas the first camera that sees a layer, for a canvas whose camera is in another scene.
class SetCanvasCamera final : public Component {
public:
    static void Describe(Schema<SetCanvasCamera>& schema);

    void OnStart() override;

private:
    std::string _layer;
};

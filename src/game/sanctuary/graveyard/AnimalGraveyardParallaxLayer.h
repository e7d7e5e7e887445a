#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// A layer of the graveyard's scenery that moves at its own pace as the graves scroll, so that the hills stay far
/// behind and the fence near.
class AnimalGraveyardParallaxLayer final : public Component {
public:
    static void Describe(Schema<AnimalGraveyardParallaxLayer>& schema);

    /// Bound to the scroll view; the position itself does not matter, only where the root has gone.
    void ScrollPosChanged(Vec2 scrollPosition);

private:
    float _parallaxFactor = 1;
    Ref<Object> _rootObject;
};

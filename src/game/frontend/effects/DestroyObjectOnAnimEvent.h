#pragma once

#include "engine/scene/Component.h"

/// Lets an animation end the life of its object.
class DestroyObjectOnAnimEvent final : public Component {
public:
    static void Describe(Schema<DestroyObjectOnAnimEvent>& schema);

    void DestroyObject() { GetObject().Destroy(); }
};

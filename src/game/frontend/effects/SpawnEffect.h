#pragma once

#include "engine/scene/Template.h"

/// Puts a copy of a template under its object each time that it is enabled.
class SpawnEffect final : public Component {
public:
    static void Describe(Schema<SpawnEffect>& schema);

    void OnEnable() override;

private:
    Template _template;
    /// The copy's world position.
    Vec3 _offset{0};
};

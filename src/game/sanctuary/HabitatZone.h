#pragma once

#include "engine/scene/Component.h"

/// Marks the ground of a habitat, through a collider on the "HabitatZone" layer, so that the camera knows which
/// habitat it looks at.
class HabitatZone final : public Component {
public:
    static void Describe(Schema<HabitatZone>& schema);

    const std::string& HouseId() const { return _houseId; }

private:
    std::string _houseId;
};

#pragma once

#include "engine/scene/Template.h"

class SkeletonGraphic;

/// Puts the host of the live events, who comes with the sale content, under its object.
class RuzedAvurerController final : public Component {
public:
    static void Describe(Schema<RuzedAvurerController>& schema);

    /// Empty until the character has arrived.
    Ref<SkeletonGraphic> GetSkeletonGraphic() const { return _skeletonGraphic; }
    /// Each call adds another figure.
    void LoadAnimation() { StartRoutine(CoLoadAnimation()); }

    void OnStart() override { LoadAnimation(); }

private:
    Routine CoLoadAnimation();
    void AddCharacter(const Template& character);

    std::string _characterAssetName = "RuzedAvurerSpineCharacter";
    Ref<SkeletonGraphic> _skeletonGraphic;
};

#pragma once

#include "engine/scene/Component.h"

/// Sits on a trap scene and passes the end of its rescue on to whichever menu is showing the rescue.
class TrappedPetRescueAnimationComplete final : public Component {
public:
    static void Describe(Schema<TrappedPetRescueAnimationComplete>& schema);

    /// The trap scene's animation event.
    void AnimationEvent_Rescued();
};

#include "content/check/ContentCheck.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/animation/skeleton/Rig.h"

namespace {

/// Loads every animator and every rig, with the sprites of all its skins.
class AnimationCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        inspection.LoadEach<AnimatorGraph>("animators", ".xml");
        inspection.LoadEach<Rig>("rigs", ".xml");
    }
};

} // namespace

REGISTER_CONTENT_CHECK(AnimationCheck);

/*
 * Builds shared rigs that can't be changed, and finds animations in them; the pointers last as
 * long as the rig.
 */
#include "engine/animation/skeleton/Rig.h"

#include "engine/animation/skeleton/RigReader.h"

Asset<Rig> Rig::Load(std::string_view name) {
    return std::make_shared<const Rig>(RigReader::Read(name));
}

const RigAnimation* Rig::FindAnimation(std::string_view wanted) const {
    const std::optional<int> index = IndexOf(animations, wanted);
    return index ? &animations[*index] : nullptr;
}

#pragma once

#include "engine/animation/skeleton/SkeletonGraphic.h"

namespace Utilities::AnimatorExtensions {

/// Plays the animation. `co_await` the answer to go on once it has played through.
inline SkeletonEntry AnimationWait(SkeletonGraphic& graphic, std::string_view animation, bool loop) {
    return graphic.GetSkeleton().Play(animation, loop ? Playback::Loop : Playback::Once);
}

} // namespace Utilities::AnimatorExtensions

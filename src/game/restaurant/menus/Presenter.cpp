/*
 * Picks the partner's rig and plays a greeting on it. The two functions are independent: a caller
 * chooses and sets the rig first, then calls Present, which checks animations against the skeleton
 * it is given.
 */
#include "game/restaurant/menus/Presenter.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "game/data/save/Profile.h"

namespace Presenter {

const Asset<Rig>& ChooseRig(const std::vector<Asset<Rig>>& rigs) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const Asset<Rig> none;
    if (rigs.empty()) {
        return none;
    }
    const PlayerData::Profile* profile = PlayerData::Profile::Instance().Get();
    const std::string partner = profile ? profile->TutorialCharacter().value_or("") : "";
    std::size_t index = 0;
    if (partner == "Monica") {
        index = 1;
    } else if (partner == "Olivia") {
        index = 2;
    }
    // Clamped for short lists: index 2 with two rigs gives the second one.
    return rigs[std::min(index, rigs.size() - 1)];
}

bool Present(SkeletonGraphic& character, std::string_view first, std::string_view then) {
    Skeleton& skeleton = character.GetSkeleton();
    skeleton.SetToSetupPose();
    // Clears what was playing or queued, so the new animations do not follow on from old ones.
    skeleton.ClearTrack(0);
    if (!first.empty() && skeleton.HasAnimation(first)) {
        skeleton.Play(first, Playback::Once);
        if (skeleton.HasAnimation(then)) {
            skeleton.Queue(then, Playback::Loop);
        }
        return true;
    }
    if (skeleton.HasAnimation(then)) {
        skeleton.Play(then, Playback::Loop);
        return true;
    }
    return false;
}

} // namespace Presenter

/*
 * Times both phases by the left door's skeleton and plays each animation on the two doors
 * together, so the right door needs clips of the same length to stay in step. There is no hold
 * animation here: the doors close once and stay as that leaves them.
 */
#include "game/foundation/loading/LoadingScreenModeMansion.h"

#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"

REGISTER_COMPONENT(LoadingScreenModeMansion);

namespace {

constexpr std::string_view CloseAnimation = "door_close";
constexpr std::string_view OpenAnimation = "door_open";

} // namespace

void LoadingScreenModeMansion::Describe(Schema<LoadingScreenModeMansion>& schema) {
    schema.Required("mansionDoorLeft", &LoadingScreenModeMansion::_mansionDoorLeft);
    schema.Required("mansionDoorRight", &LoadingScreenModeMansion::_mansionDoorRight);
}

void LoadingScreenModeMansion::PlayIn() {
    const Skeleton& door = _mansionDoorLeft->GetSkeleton();
    // Without a closing animation the doors are not played and the duration keeps the value it
    // had; the opening time below falls back in the same way.
    if (const std::optional<float> seconds = door.Duration(CloseAnimation)) {
        _inSeconds = *seconds;
        SwingDoors(CloseAnimation);
    }
    _outSeconds = door.Duration(OpenAnimation).value_or(_outSeconds);
    SoundPicker::PlaySound(Sounds::MansionDoorClose);
}

void LoadingScreenModeMansion::PlayOut() {
    SwingDoors(OpenAnimation);
    SoundPicker::PlaySound(Sounds::MansionDoorOpen);
}

void LoadingScreenModeMansion::SwingDoors(std::string_view animation) {
    for (const Ref<SkeletonGraphic>& door : {_mansionDoorLeft, _mansionDoorRight}) {
        door->GetSkeleton().Play(animation, Playback::Once);
    }
}

/*
 * Turns sound values into audio calls by name, and pauses or resumes a fixed set of buses.
 */
#include "game/foundation/sound/SoundPicker.h"

#include "engine/core/Names.h"

namespace {

// Pausing and unpausing both walk this list, so a bus added here is held and released alike.
constexpr std::string_view LevelBuses[] = {"SFX", "Ambient", "SFX3D"};

} // namespace

void SoundPicker::PlaySound(Sounds sound) {
    // The enumerator's own name is the key, so renaming one changes which sound is asked for.
    Audio::Play(EnumName(sound));
}

SoundHandle SoundPicker::PlayLoop(Sounds sound, Ref<Owner> owner) {
    return Audio::Play(EnumName(sound), {.owner = owner});
}

void SoundPicker::PauseSounds() {
    for (const std::string_view bus : LevelBuses) {
        Audio::PauseBus(bus);
    }
}

void SoundPicker::UnpauseSounds() {
    for (const std::string_view bus : LevelBuses) {
        Audio::ResumeBus(bus);
    }
}

#pragma once

#include "engine/audio/Audio.h"
#include "game/foundation/sound/Sounds.h"

/// Plays the game's sounds at full volume and from no particular place. `Sounds::None` is silence.
class SoundPicker {
public:
    static void PlaySound(Sounds sound);
    /// Looping is a setting of the sound's group. It plays until the handle stops it, or until `owner` ends.
    static SoundHandle PlayLoop(Sounds sound, Ref<Owner> owner = nullptr);

    /// Holds the effects and ambience of a level. Music and the sounds of menus play on.
    static void PauseSounds();
    static void UnpauseSounds();
};

/*
 * Controllers share one reference to whichever was enabled last, and one that has been replaced
 * can neither redirect nor stop its successor's music.
 */
#include "engine/audio/PlaylistController.h"

#include "engine/audio/Music.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(PlaylistController);

void PlaylistController::Describe(Schema<PlaylistController>& schema) {
    schema.Required("playlist", &PlaylistController::_playlist);
}

void PlaylistController::SetOutput(Asset<MixerGroup> output) {
    _output = std::move(output);
    if (_inCharge.Get() == this) {
        Music::SetOutput(_output);
    }
}

void PlaylistController::OnEnable() {
    _inCharge = this;
    // Set even when null, which clears an output left by the controller before.
    Music::SetOutput(_output);
    Music::Play(_playlist);
}

void PlaylistController::OnDisable() {
    if (_inCharge.Get() == this) {
        _inCharge = nullptr;
        Music::Stop();
    }
}

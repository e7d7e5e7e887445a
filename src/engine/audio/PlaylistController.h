#pragma once

#include "engine/audio/MixerLayout.h"
#include "engine/scene/Component.h"

/// Gives a place its music. The controller enabled last is in charge: when it is disabled the music fades out,
/// whatever `Music::Play` has changed it to meanwhile.
class PlaylistController final : public Component {
public:
    static void Describe(Schema<PlaylistController>& schema);

    /// In place of the playlists' own mixer groups, for as long as this controller is in charge.
    void SetOutput(Asset<MixerGroup> output);

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<PlaylistController> _inCharge;

    Asset<Playlist> _playlist;
    Asset<MixerGroup> _output;
};

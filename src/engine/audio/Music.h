#pragma once

#include "engine/audio/MixerLayout.h"

/// Plays one playlist at a time. A change lets the old tune fade before the new one begins; a game reset stops it.
class Music {
public:
    static constexpr float FadeSeconds = 0.4f;

    /// Asking for the playlist that is on changes nothing. An unknown name is logged as an error.
    static void Play(std::string_view playlist);
    static void Play(const Asset<Playlist>& playlist);
    static void Stop();

    /// Sends this and all later playlists through the group; null gives each its own again.
    static void SetOutput(Asset<MixerGroup> output);

    /// The name of the playlist last asked for; empty when there is none.
    static std::string_view CurrentPlaylist();
    /// The path of the tune that is heard, which may be one that is fading; empty when there is none.
    static std::string_view CurrentTune();
    /// How loud it is now, from 0 to 1.
    static float Gain();

private:
    friend class Audio;

    static void Advance(float seconds);
};

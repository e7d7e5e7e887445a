/*
 * Holds the playlist that is wanted and at most one tune that is heard. Play and Stop only change
 * the wish and start a fade; Advance does the switching, dropping the tune when it is over and
 * then beginning the next. A fading tune can outlive its playlist's turn, so it carries its own
 * path and output.
 */
#include "engine/audio/Music.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Playback.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace {

struct Tune {
    std::string path;
    Asset<MixerGroup> output;
    Playback playback;
};

struct Deck {
    Asset<Playlist> playlist;
    std::size_t tunesBegun = 0;
    std::optional<Tune> tune;
    Asset<MixerGroup> output;
};

UntilReset<Deck> deck;

void BeginNextTune() {
    const std::vector<std::string>& tunes = deck->playlist->tunes;
    // The count wraps around the list: of three tunes, the fourth to begin is the first again.
    const Asset<AudioClip> clip = AudioClip::Load(tunes[deck->tunesBegun++ % tunes.size()]);
    // A lone tune is left to loop on the device, which joins its ends without a gap.
    deck->tune = {clip->Name(), deck->playlist->output,
                  Playback(AudioDevice::NewStream(clip), clip->Length(), tunes.size() == 1)};
}

} // namespace

void Music::Play(std::string_view playlist) {
    Guarded("a change of playlist", [playlist] { Play(Assets::Load<Playlist>(playlist)); });
}

void Music::Play(const Asset<Playlist>& playlist) {
    if (playlist && playlist->name == CurrentPlaylist()) {
        return;
    }
    deck->playlist = playlist;
    deck->tunesBegun = 0;
    // Asking for the old playlist again during the fade does not bring its tune back; the fade
    // goes on, and the list then restarts from its first tune.
    if (deck->tune) {
        deck->tune->playback.FadeOut(FadeSeconds);
    }
}

void Music::Stop() {
    Play(Asset<Playlist>());
}

void Music::SetOutput(Asset<MixerGroup> output) {
    deck->output = std::move(output);
}

std::string_view Music::CurrentPlaylist() {
    return deck->playlist ? deck->playlist->name : std::string_view();
}

std::string_view Music::CurrentTune() {
    return deck->tune ? deck->tune->path : std::string_view();
}

float Music::Gain() {
    return deck->tune ? deck->tune->playback.Gain() : 0;
}

void Music::Advance(float seconds) {
    std::optional<Tune>& tune = deck->tune;
    if (tune) {
        tune->playback.Advance(seconds);
        if (tune->playback.IsOver()) {
            tune.reset();
        }
    }
    // By now the old tune and its channel are destroyed, which matters because only one stream may
    // exist at a time.
    if (!tune && deck->playlist) {
        Guarded("the music", BeginNextTune);
        // A tune that fails to begin ends the playlist, so that it is not tried again on each
        // call.
        if (!tune) {
            deck->playlist = nullptr;
        }
    }
    if (tune) {
        tune->playback.Mix(Mixer::Gain((deck->output ? deck->output : tune->output).get()), 0, Audio::IsPaused());
    }
}

#pragma once

#include "engine/audio/SoundGroup.h"
#include "engine/core/Ref.h"

#include <deque>

class Object;
class Voice;

struct SoundOptions {
    float volume = 1;
    /// Seconds of real time before the sound begins.
    float delay = 0;
    /// The sound comes from where this object is as the main camera sees it, and ends with the object.
    Ref<Object> follow{};
    /// The sound ends with this owner. A loop that has neither plays until it is stopped.
    Ref<Owner> owner{};
    /// In place of the mixer group of the sound's bus.
    Asset<MixerGroup> output{};
};

/// One play of a sound. Dropping the handle lets the sound play on, and a handle whose sound is over does nothing.
/// A routine can `co_await` it.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(Ref<Voice> voice) : _voice(voice) {}

    /// True until the sound is over, also while it is delayed or paused.
    bool IsPlaying() const { return static_cast<bool>(_voice); }
    bool IsDone() const { return !IsPlaying(); }
    /// How loud it is now, from 0 to 1, after its volume, fade, distance and the mixer.
    float Gain() const;

    void Stop() const;
    void FadeOut(float seconds) const;
    void SetOutput(Asset<MixerGroup> output) const;

private:
    Ref<Voice> _voice;
};

/// Plays sound groups; `Music` plays the playlists and `Mixer` sets the levels. Sounds run on real time, the same
/// with a device as without, and a game reset stops them all and lifts every pause. An unknown name is logged as an
/// error and has no other effect.
class Audio {
public:
    /// An empty name, "None" and a null group are silence. Whether the sound loops is a setting of its group.
    static SoundHandle Play(std::string_view group, const SoundOptions& options = {});
    static SoundHandle Play(const Asset<SoundGroup>& group, const SoundOptions& options = {});
    /// Plays the sound that content has given to this event.
    static void FireEvent(std::string_view event);

    /// Does nothing when no such sound is playing, whatever the name.
    static void StopGroup(std::string_view group);
    /// Fades out and ends every sound that follows this object.
    static void FadeOutFollowers(Ref<Object> object, float seconds);

    static void StopBus(std::string_view bus);
    /// Holds the sounds that are on the bus now. Later ones play as usual, so a pause menu is still heard.
    static void PauseBus(std::string_view bus);
    static void ResumeBus(std::string_view bus);

    /// Holds everything, music and later sounds too, as while an advertisement shows.
    static void SetPaused(bool paused);
    static bool IsPaused();

    /// Whether a sound of the group has begun and is neither over nor paused.
    static bool IsPlaying(std::string_view group);
    /// The groups of the latest sounds to have begun, oldest first.
    static const std::deque<std::string>& History();
    static int TimesPlayed(std::string_view group);

    /// Moves sounds and music on by one frame. For the engine's loop.
    static void Update();
};

#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

#include <bitset>

/// A clip on its way to the speakers. Destroying it stops the sound.
class AudioChannel {
public:
    virtual ~AudioChannel() = default;

    /// `gain` is 0..1, and `pan` runs from -1 (left) to 1 (right).
    virtual void SetLevel(float gain, float pan) = 0;
    virtual void SetPaused(bool paused) = 0;
    /// Plays from the beginning, at the level that has been set. False while the clip is still being decoded.
    virtual bool TryStart(bool looping) = 0;
};

/// The speakers. What plays when is decided elsewhere, so that a game without a device behaves just the same. The
/// device stays open until the application ends and its last channel is gone.
class AudioDevice {
public:
    /// Without a device that works, this logs why and the game stays silent.
    static void Open();
    static bool IsOpen();

    /// For a clip that is kept decoded. Null when there is no device or no free channel.
    static std::unique_ptr<AudioChannel> NewChannel(const Asset<AudioClip>& clip);
    /// For a tune, which is decoded as it plays. Only one may exist at a time, and it does not pan.
    static std::unique_ptr<AudioChannel> NewStream(const Asset<AudioClip>& clip);

    ~AudioDevice();

private:
    class ClipChannel;
    class StreamChannel;

    static constexpr int ChannelCount = 64;

    std::bitset<ChannelCount> _takenChannels;
    /// Used only by the device's own thread.
    Limiter _limiter;
};

#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

class RawImage;
class VideoStream;

/// Plays an MP4 file with its sound, in a `RawImage`. It runs on the frames' real time, whether or not anything is
/// drawn, and stands still while `Audio` is paused. A video that is missing or damaged is logged as an error and is
/// then simply not playing. Its sound goes to the bus "Video". Disabling the player stops it.
class VideoPlayer final : public Component {
public:
    static void Describe(Schema<VideoPlayer>& schema);

    VideoPlayer();
    ~VideoPlayer() override;

    /// A file, http or https address, or the name of a shipped video: "Intro" for "videos/Intro.mp4".
    const std::string& Source() const { return _source; }
    /// Stops the video that was there before.
    void SetSource(std::string source);

    /// Begins to fetch and open the video, so that `Play` can start at once.
    void Prepare();
    /// Prepares first if need be. After the end or a failure it starts afresh.
    void Play();
    /// Lets go of the video and empties the image.
    void Stop();

    bool IsPrepared() const;
    /// From `Play`, through any wait for the download, to the end, a failure or `Stop`.
    bool IsPlaying() const;
    /// The image keeps the last picture.
    bool HasEnded() const { return _phase == Phase::Ended; }
    bool HasFailed() const;
    /// Seconds from the beginning.
    double Position() const { return _position; }

    void OnUpdate() override;
    void OnDisable() override;
    void Validate() const override;

private:
    enum class Phase { Idle, Waiting, Running, Ended };

    void Begin();
    void Advance();

    std::string _source;
    Ref<RawImage> _target;
    /// How long a download may bring nothing before it is given up.
    float _stallSeconds = 8;

    std::unique_ptr<VideoStream> _stream;
    Phase _phase = Phase::Idle;
    Time::Ticks _played = 0;
    double _position = 0;
    SoundHandle _sound;
};

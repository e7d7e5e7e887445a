/*
 * Plays a video on a target image and keeps its sound in step. `Play` goes from idle to waiting,
 * `OnUpdate` starts the film once the stream is ready and then advances it, and reaching the
 * length ends it. Failure is no phase of its own but is read from the stream and overrides the
 * others. `Stop` leads back to idle from anywhere and drops the stream.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/assets/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoStream.h"

REGISTER_COMPONENT(VideoPlayer);

namespace {

constexpr std::string_view SoundBusName = "Video";
constexpr float MaxDownloadSeconds = 60;
constexpr std::int64_t MaxDownloadBytes = 64 << 20;

} // namespace

void VideoPlayer::Describe(Schema<VideoPlayer>& schema) {
    schema.Field("source", &VideoPlayer::_source);
    schema.Required("target", &VideoPlayer::_target);
    schema.Field("stallSeconds", &VideoPlayer::_stallSeconds);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetSource(std::string source) {
    // The stream was made for the old source, so it has to go.
    Stop();
    _source = std::move(source);
}

void VideoPlayer::Prepare() {
    // A finished or failed stream is thrown away and loaded anew. One that is still of use is
    // kept, so preparing ahead of `Play` does not load twice.
    if (HasEnded() || HasFailed()) {
        Stop();
    }
    if (!_stream) {
        HttpOptions limits;
        limits.timeoutSeconds = MaxDownloadSeconds;
        limits.stallSeconds = _stallSeconds;
        limits.maxBytes = MaxDownloadBytes;
        _stream = std::make_unique<VideoStream>(_source, limits);
    }
}

void VideoPlayer::Play() {
    Prepare();
    if (_phase == Phase::Idle) {
        _phase = Phase::Waiting;
    }
}

void VideoPlayer::Stop() {
    _stream.reset();
    _sound.Stop();
    _phase = Phase::Idle;
    _played = 0;
    _position = 0;
    if (_target) {
        _target->SetTexture(nullptr);
    }
}

bool VideoPlayer::IsPrepared() const {
    return _stream && _stream->IsReady();
}

bool VideoPlayer::IsPlaying() const {
    // Waiting for the stream counts as playing.
    return (_phase == Phase::Waiting || _phase == Phase::Running) && !HasFailed();
}

bool VideoPlayer::HasFailed() const {
    return _stream && _stream->HasFailed();
}

void VideoPlayer::OnUpdate() {
    // Tested first, since a failure leaves the phase as it was.
    if (HasFailed()) {
        _sound.Stop();
    } else if (_phase == Phase::Waiting && IsPrepared()) {
        Begin();
    } else if (_phase == Phase::Running && !Audio::IsPaused()) {
        Advance();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Validate() const {
    const std::optional<std::string> path = VideoStream::ShippedPath(_source);
    // An empty source passes, and so does one for which `ShippedPath` gives no path.
    if (!_source.empty() && path && !Files::Exists(*path)) {
        throw std::invalid_argument(fmt::format("unknown video \"{}\"", _source));
    }
}

void VideoPlayer::Begin() {
    _phase = Phase::Running;
    _target->SetTexture(_stream->GetTexture());
    // A silent film skips this and runs on the clock alone.
    if (const Asset<AudioClip>& soundtrack = _stream->Soundtrack()) {
        _sound = Audio::Play(std::make_shared<SoundGroup>(SoundGroup{
            .name = soundtrack->Name(), .bus = Assets::Load<SoundBus>(SoundBusName), .variations = {soundtrack}}));
    }
}

void VideoPlayer::Advance() {
    // Counted in ticks, so that a video ends in the frame at its length and never a frame early.
    _played += Time::RealDeltaTicks();
    // Held at the length, which the test below then meets exactly: 10.02 seconds of a film of 10
    // become 10 and end it.
    _position = std::min(Time::ToSeconds(_played), _stream->Length());
    // The picture arrives with the next frame, so that frame's is asked for.
    _stream->RequestPicture(_position + Time::RealDelta());
    if (_position >= _stream->Length()) {
        _phase = Phase::Ended;
    }
}

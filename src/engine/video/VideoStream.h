#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Worker.h"

class Texture;
class VideoDecoder;

/// One video on its way to a texture: fetched whole, then decoded on a thread of its own as its pictures are asked
/// for. A failure, at any point, is logged once with the video's source.
class VideoStream final : public Owner {
public:
    /// `source` is an address, or the name of a shipped video: "Intro" for "videos/Intro.mp4".
    VideoStream(std::string_view source, const HttpOptions& limits);

    /// The path of the shipped video of this name; none for an address.
    static std::optional<std::string> ShippedPath(std::string_view source);

    /// Once it is, the texture holds the first picture.
    bool IsReady() const { return _texture && !_hasFailed; }
    bool HasFailed() const { return _hasFailed; }

    double Length() const { return _length; }
    /// Null for a silent film.
    const Asset<AudioClip>& Soundtrack() const { return _soundtrack; }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// Has the texture show the picture at this time, in a later frame. Time only goes forward, and a request made
    /// while the last is being worked on is dropped, so a slow machine skips pictures in place of falling behind.
    void RequestPicture(double seconds);

private:
    struct Delivery;

    void HandleResponse(const HttpResponse& response);
    void Open(std::string bytes);
    void Decode(std::function<void(Delivery&)> job);
    void Receive(const Delivery& delivery);
    void Fail(std::string_view reason);

    std::string _name;
    double _length = 0;
    Asset<AudioClip> _soundtrack;
    std::shared_ptr<Texture> _texture;
    bool _isDecoding = false;
    bool _hasFailed = false;
    /// Touched only by the worker's jobs.
    std::shared_ptr<VideoDecoder> _decoder;
    /// Last, so that its jobs end before anything that they use.
    Worker _worker;
};

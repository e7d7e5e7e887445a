/*
 * Gets a video as one block of bytes, from a shipped file or over HTTP, and hands the decoding to
 * a worker job by job. Each job fills a `Delivery`, which `Receive` takes in: the first creates
 * the texture and brings the length and the sound, later ones only change the picture.
 * `_isDecoding` is set from the hand-over of a job to its delivery, which keeps a second picture
 * request off the decoder meanwhile.
 */
#include "engine/video/VideoStream.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecoder.h"

/// What a job hands back to the main thread.
struct VideoStream::Delivery {
    std::optional<std::string> failure;
    std::optional<Bitmap> picture;
    /// These two come with the first picture.
    double length = 0;
    Asset<AudioClip> soundtrack;
};

VideoStream::VideoStream(std::string_view source, const HttpOptions& limits) {
    const std::optional<std::string> path = ShippedPath(source);
    _name = path.value_or(std::string(source));
    if (!path) {
        HttpClient::Get(*this, _name, limits, {this, &VideoStream::HandleResponse});
        return;
    }
    // Catches a failed read. Errors of the decoder do not come this way: the job turns them into a
    // delivery.
    try {
        Open(Files::Read(*path));
    } catch (const ContentError& error) {
        Fail(error.what());
    }
}

std::optional<std::string> VideoStream::ShippedPath(std::string_view source) {
    const bool isAddress = source.find("://") != std::string_view::npos;
    return isAddress ? std::nullopt : std::optional(fmt::format("videos/{}.mp4", source));
}

void VideoStream::RequestPicture(double seconds) {
    if (IsReady() && !_isDecoding) {
        Decode([this, seconds](Delivery& delivery) { delivery.picture = _decoder->PictureAt(seconds); });
    }
}

void VideoStream::HandleResponse(const HttpResponse& response) {
    if (response.Succeeded()) {
        Open(response.body);
    } else {
        Fail(response.error);
    }
}

void VideoStream::Open(std::string bytes) {
    // The name is copied into the job, so that the job uses no member but `_decoder`.
    Decode([this, name = _name, bytes = std::move(bytes)](Delivery& delivery) {
        _decoder = std::make_shared<VideoDecoder>(bytes);
        delivery.picture = _decoder->PictureAt(0);
        delivery.length = _decoder->Length();
        if (std::vector<float> samples = _decoder->TakeSoundtrack(); !samples.empty()) {
            delivery.soundtrack = AudioClip::FromSamples(name, std::move(samples));
        }
    });
}

void VideoStream::Decode(std::function<void(Delivery&)> job) {
    const auto deliver = [job = std::move(job)] {
        Delivery delivery;
        // The error travels as text, because `Fail` changes members that belong to the receiving
        // side.
        try {
            job(delivery);
        } catch (const std::exception& error) {
            delivery.failure = error.what();
        }
        return delivery;
    };
    _isDecoding = true;
    _worker.Run(deliver, {this, &VideoStream::Receive});
}

void VideoStream::Receive(const Delivery& delivery) {
    _isDecoding = false;
    if (delivery.failure) {
        Fail(*delivery.failure);
    } else if (!_texture) {
        _length = delivery.length;
        _soundtrack = delivery.soundtrack;
        _texture = std::make_shared<Texture>(*delivery.picture);
    } else if (delivery.picture && delivery.picture->size != _texture->Size()) {
        // The first picture fixes the size: a 640x360 picture after a 1280x720 one ends the video.
        Fail("its pictures change size");
    } else if (delivery.picture) {
        // A delivery without a picture leaves the texture as it is.
        _texture->Update(*delivery.picture);
    }
}

void VideoStream::Fail(std::string_view reason) {
    // Nothing clears this flag, so `IsReady` stays false and later requests are ignored.
    _hasFailed = true;
    Log::Error("The video {} cannot be played: {}", _name, reason);
}

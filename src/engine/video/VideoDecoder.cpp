/*
 * Decodes an MP4 held in memory with FFmpeg. The constructor opens the container, checks that it
 * is whole and of a fitting length, deals its packets into a queue for each track and decodes the
 * sound at once. Pictures are decoded later, as `PictureAt` asks for them, from the queue alone;
 * the container is closed by then and the bytes are no longer needed. Error codes from the library
 * pass through `Check`, which turns them into exceptions.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

constexpr int ReadBufferSize = 1 << 15;
constexpr std::int64_t MaxPixels = 4096 * 2304;
/// The soundtrack is held decoded, so this bounds its memory too.
constexpr double MaxSeconds = 600;

// Lets `unique_ptr` call FFmpeg's free functions, which take the address of a pointer in order to
// clear it. What they clear here is the deleter's own copy.
template <auto Free>
struct Freeing {
    void operator()(auto* thing) const { Free(&thing); }
};

// Freeing the context leaves its buffer behind, so that goes first. It is reached through the
// context because FFmpeg may have replaced the one it was given.
void FreeReader(AVIOContext** reader) {
    av_freep(static_cast<void*>(&(*reader)->buffer));
    avio_context_free(reader);
}

// Takes a double pointer only to suit `Freeing`; the library's function wants a single one.
void FreeScaler(SwsContext** scaler) {
    sws_freeContext(*scaler);
}

using Codec = std::unique_ptr<AVCodecContext, Freeing<avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, Freeing<av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, Freeing<av_packet_free>>;

// FFmpeg reports failure as a negative number; anything else is passed on. Invalid data under "it
// is damaged" reads "it is damaged (Invalid data found when processing input)".
int Check(int result, std::string_view problem) {
    if (result < 0) {
        std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
        av_strerror(result, reason.data(), reason.size());
        throw std::runtime_error(fmt::format("{} ({})", problem, reason.data()));
    }
    return result;
}

/// One stream of the file: its packets, decoded one frame at a time.
class Track {
public:
    explicit Track(const AVStream& stream) : _timeBase(stream.time_base) {
        const AVCodecID kind = stream.codecpar->codec_id;
        // Refuses other codecs before a decoder is made for them.
        if (kind != AV_CODEC_ID_H264 && kind != AV_CODEC_ID_AAC) {
            throw std::runtime_error(fmt::format("it holds {}, not H.264 and AAC", avcodec_get_name(kind)));
        }
        _codec.reset(avcodec_alloc_context3(avcodec_find_decoder(kind)));
        Check(avcodec_parameters_to_context(_codec.get(), stream.codecpar), "its header is damaged");
        // Packets carry their times in the stream's units, and the codec has to be told which
        // those are.
        _codec->pkt_timebase = _timeBase;
        // This and the next line must precede `avcodec_open2`. The limit comes to 9,437,184
        // pixels.
        _codec->max_pixels = MaxPixels;
        // Makes the decoder return an error for damage that it detects, so that `Check` can throw.
        _codec->err_recognition = AV_EF_EXPLODE;
        Check(avcodec_open2(_codec.get(), nullptr, nullptr), "its header is damaged");
    }

    void Add(Packet packet) { _packets.push_back(std::move(packet)); }
    double TimeOf(const AVFrame& frame) const {
        // A timestamp of 3000 in units of 1/90000 is about 0.033 seconds.
        return static_cast<double>(frame.best_effort_timestamp) * av_q2d(_timeBase);
    }

    /// Null after the last.
    Frame NextFrame() {
        Frame frame(av_frame_alloc());
        int result = 0;
        // Frames and packets do not pair up: a codec may want several packets before its first
        // frame. So it is asked for a frame first and fed only when it wants more. Once it has
        // been given the null packet, it answers with its remaining frames and then the end, also
        // on later calls.
        while ((result = avcodec_receive_frame(_codec.get(), frame.get())) == AVERROR(EAGAIN)) {
            Check(avcodec_send_packet(_codec.get(), TakePacket().get()), "it is damaged");
        }
        if (result == AVERROR_EOF) {
            return nullptr;
        }
        Check(result, "it is damaged");
        return frame;
    }

private:
    /// Null at the end, which tells the codec to give up the frames that it still holds.
    Packet TakePacket() {
        Packet packet;
        if (!_packets.empty()) {
            packet = std::move(_packets.front());
            _packets.pop_front();
        }
        return packet;
    }

    AVRational _timeBase;
    Codec _codec;
    std::deque<Packet> _packets;
};

/// The container, read from memory.
class Mp4File {
public:
    // The callbacks are given `this`, so the object must stay where it was made.
    explicit Mp4File(std::string_view bytes) : _bytes(bytes) {
        auto* buffer = static_cast<unsigned char*>(av_malloc(ReadBufferSize));
        _reader.reset(avio_alloc_context(buffer, ReadBufferSize, 0, this, Read, nullptr, Seek));
        AVFormatContext* format = avformat_alloc_context();
        format->pb = _reader.get();
        // No protocol has this name, so nothing that the file refers to is opened. FFmpeg frees
        // the string, which therefore has to come from its own allocator.
        format->protocol_whitelist = av_strdup("none");
        Check(avformat_open_input(&format, nullptr, av_find_input_format("mp4"), nullptr), "it is not an MP4 file");
        // Only owned from here on, because a failed `avformat_open_input` has already freed the
        // context.
        _format.reset(format);
    }

    /// The first of its kind, or null.
    const AVStream* Stream(AVMediaType kind) const {
        const std::span streams(_format->streams, _format->nb_streams);
        const auto found = std::ranges::find_if(streams, [kind](auto* s) { return s->codecpar->codec_type == kind; });
        return found == streams.end() ? nullptr : *found;
    }

    /// Hands each packet to the track of its stream.
    void Deal(const std::map<int, Track*>& tracks) {
        for (Packet packet(av_packet_alloc());; packet.reset(av_packet_alloc())) {
            const int result = av_read_frame(_format.get(), packet.get());
            if (result == AVERROR_EOF) {
                return;
            }
            Check(result, "it is damaged");
            if (const auto track = tracks.find(packet->stream_index); track != tracks.end()) {
                track->second->Add(std::move(packet));
            }
        }
    }

    /// Whether everything that the file's index lists lies within the file.
    bool IsWhole() const {
        for (AVStream* stream : std::span(_format->streams, _format->nb_streams)) {
            for (int i = 0; i < avformat_index_get_entries_count(stream); ++i) {
                const AVIndexEntry& entry = *avformat_index_get_entry(stream, i);
                // Subtracts instead of adding, so that a huge position cannot overflow. In a file
                // of 1000 bytes, an entry of 200 may start at 800 at the latest.
                if (entry.pos > std::ssize(_bytes) - entry.size) {
                    return false;
                }
            }
        }
        return true;
    }

private:
    // `substr` shortens the last part: with 100 bytes left, 100 are returned whatever was wanted.
    // An empty part has to be reported as the end and not as 0.
    static int Read(void* self, std::uint8_t* buffer, int wanted) {
        auto& file = *static_cast<Mp4File*>(self);
        const std::string_view part = file._bytes.substr(file._position, static_cast<std::size_t>(wanted));
        std::ranges::copy(part, buffer);
        file._position += part.size();
        return part.empty() ? AVERROR_EOF : static_cast<int>(part.size());
    }

    static std::int64_t Seek(void* self, std::int64_t position, int origin) {
        auto& file = *static_cast<Mp4File*>(self);
        // A question about the size, which must not move the position.
        if (origin == AVSEEK_SIZE) {
            return std::ssize(file._bytes);
        }
        // The end itself is allowed, and the next `Read` reports it. Anything beyond would make
        // `substr` throw there.
        if (origin != SEEK_SET || position < 0 || position > std::ssize(file._bytes)) {
            return AVERROR(EINVAL);
        }
        file._position = static_cast<std::size_t>(position);
        return position;
    }

    std::string_view _bytes;
    std::size_t _position = 0;
    // Declared before `_format` so that it is destroyed after it: the format still points to this
    // reader.
    std::unique_ptr<AVIOContext, Freeing<FreeReader>> _reader;
    std::unique_ptr<AVFormatContext, Freeing<avformat_close_input>> _format;
};

std::vector<float> DecodeSound(Track& track, double seconds) {
    const std::unique_ptr<SwrContext, Freeing<swr_free>> resampler(swr_alloc());
    // Cut to whole sample frames before multiplying, so that the count never ends between two
    // channels.
    const auto wanted = static_cast<std::size_t>(seconds * AudioClip::SampleRate) * AudioClip::Channels;
    std::vector<float> samples;
    // The size is tested first, so sound that runs on past the film's length is not decoded.
    for (Frame frame; samples.size() < wanted && (frame = track.NextFrame());) {
        const Frame converted(av_frame_alloc());
        av_channel_layout_default(&converted->ch_layout, AudioClip::Channels);
        converted->sample_rate = AudioClip::SampleRate;
        converted->format = AV_SAMPLE_FMT_FLT;
        // Sets itself up from the two frames at the first call and allocates the output. The
        // format is interleaved, so all channels lie in `data[0]`.
        Check(swr_convert_frame(resampler.get(), converted.get(), frame.get()), "its sound is damaged");
        const auto* first = reinterpret_cast<const float*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples * AudioClip::Channels);
    }
    // Cuts what the last frame had too much. A soundtrack shorter than the film stays short.
    samples.resize(std::min(samples.size(), wanted));
    return samples;
}

} // namespace

// Walks through the pictures in one direction, holding one decoded frame ahead to know when the
// current one is over.
class VideoDecoder::Pictures {
public:
    explicit Pictures(const AVStream& stream) : track(stream) {}

    std::optional<Bitmap> At(double seconds) {
        Frame due;
        // With frames at 0, 0.04, 0.08 and 0.12, asking for 0 and then 0.1 passes over 0.04,
        // returns 0.08 and keeps 0.12 waiting; asking for 0.11 then gives none. The first frame
        // counts as due whatever its time, so there is a picture from the start.
        while ((_upcoming || (_upcoming = track.NextFrame())) && (!_hasBegun || track.TimeOf(*_upcoming) <= seconds)) {
            due = std::move(_upcoming);
            _hasBegun = true;
        }
        if (!_hasBegun) {
            throw std::runtime_error("it has no pictures");
        }
        // Only the last due frame is converted; those passed over cost no more than their
        // decoding.
        return due ? std::optional(ToBitmap(*due)) : std::nullopt;
    }

    // Public so that the packets can be dealt to it.
    Track track;

private:
    Bitmap ToBitmap(const AVFrame& frame) {
        // The call takes over the old scaler and returns either the same one or a replacement,
        // having freed the old. Hence `release`, without which it would be freed twice.
        _scaler.reset(sws_getCachedContext(_scaler.release(), frame.width, frame.height,
                                           static_cast<AVPixelFormat>(frame.format), frame.width, frame.height,
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!_scaler) {
            throw std::runtime_error("its pictures cannot be shown");
        }
        const int* matrix = sws_getCoefficients(frame.colorspace);
        constexpr int Unchanged = 1 << 16;
        // Pixel values may span the full range or a narrower one, depending on the frame; the
        // output is always full. Brightness stays at 0, and contrast and saturation at 1 in 16.16
        // fixed point.
        sws_setColorspaceDetails(_scaler.get(), matrix, frame.color_range == AVCOL_RANGE_JPEG, matrix, 1, 0, Unchanged,
                                 Unchanged);
        // The scaler writes past the end of a row, so it gets a padded frame of its own.
        Check(sws_scale_frame(_scaler.get(), Reshaped(frame), &frame), "its pictures cannot be shown");
        Bitmap bitmap{.size = {frame.width, frame.height}, .texels = {}};
        bitmap.texels.reserve(static_cast<std::size_t>(frame.width) * frame.height);
        for (std::ptrdiff_t y = 0; y < frame.height; ++y) {
            // Rows may be padded, so `linesize` can exceed four bytes per pixel and the picture
            // cannot be copied in one piece.
            const auto* row = reinterpret_cast<const Texel*>(_converted->data[0] + y * _converted->linesize[0]);
            bitmap.texels.insert(bitmap.texels.end(), row, row + frame.width);
        }
        return bitmap;
    }

    // The scaler allocates a frame that has no buffer and writes into one that has. The buffer is
    // thus reused until the size changes.
    AVFrame* Reshaped(const AVFrame& frame) {
        if (_converted->width != frame.width || _converted->height != frame.height) {
            av_frame_unref(_converted.get());
        }
        return _converted.get();
    }

    bool _hasBegun = false;
    Frame _upcoming;
    Frame _converted{av_frame_alloc()};
    std::unique_ptr<SwsContext, Freeing<FreeScaler>> _scaler;
};

VideoDecoder::VideoDecoder(std::string_view mp4) {
    // Faults are reported by the exceptions, once and with the name of the file.
    av_log_set_level(AV_LOG_QUIET);

    Mp4File file(mp4);
    const AVStream* video = file.Stream(AVMEDIA_TYPE_VIDEO);
    if (!video) {
        throw std::runtime_error("it has no pictures");
    }
    if (!file.IsWhole()) {
        throw std::runtime_error("it is cut short");
    }
    _length = static_cast<double>(video->duration) * av_q2d(video->time_base);
    // Written as a negation so that NaN is refused too. An unknown duration is a negative number
    // in FFmpeg and fails here as well.
    if (!(_length > 0 && _length <= MaxSeconds)) {
        throw std::runtime_error(fmt::format("its length is not between 0 and {} seconds", MaxSeconds));
    }

    _pictures = std::make_unique<Pictures>(*video);
    if (const AVStream* audio = file.Stream(AVMEDIA_TYPE_AUDIO)) {
        Track sound(*audio);
        // Both tracks are filled in one pass, since the packets are read only once.
        file.Deal({{video->index, &_pictures->track}, {audio->index, &sound}});
        _soundtrack = DecodeSound(sound, _length);
    } else {
        file.Deal({{video->index, &_pictures->track}});
    }
}

// Defined here, where `Pictures` is a complete type that `unique_ptr` can delete.
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::Length() const {
    return _length;
}

std::vector<float> VideoDecoder::TakeSoundtrack() {
    // Moves the samples out, so a second call returns an empty vector.
    return std::move(_soundtrack);
}

std::optional<Bitmap> VideoDecoder::PictureAt(double seconds) {
    return _pictures->At(seconds);
}

/*
 * Opens one audio device through SDL_mixer and hands out channels on it: numbered ones for decoded
 * clips, and a stream for music that is decoded as it plays. Each channel shares ownership of the
 * device, so the mixer closes only after the last channel has gone. The device keeps the set of
 * taken numbers, which clip channels enter and leave as they come and go. Without an open device
 * both ways to get a channel return null.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/error.h>

namespace {

/// About 21 ms: quick enough to answer a tap, long enough for a busy machine.
constexpr int BufferFrames = 1024;
// As a loop count the mixer takes this as repeating without end.
constexpr int Forever = -1;
constexpr Uint8 FullSide = 255;

UntilQuit<std::shared_ptr<AudioDevice>> openDevice;

int ToVolume(float gain) {
    // The mixer's full volume is 128, so a gain of 0.5 gives 64; gains outside 0 to 1 are clamped.
    return static_cast<int>(std::lround(Clamp01(gain) * MIX_MAX_VOLUME));
}

Uint8 ToSide(float share) {
    return static_cast<Uint8>(std::lround(Clamp01(share) * FullSide));
}

SDL_RWops* ReaderOf(const std::string& bytes) {
    // The bytes are not copied, so the string has to outlive the reader.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The chunk refers to the samples, and only ever reads them.
Mix_Chunk* ChunkOver(const std::vector<float>& samples) {
    // The length is in bytes: one second is 48000 * 2 * 4 = 384000.
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<float*>(samples.data())),
                             static_cast<Uint32>(samples.size() * sizeof(float)));
}

void LimitOutput(void* limiter, Uint8* output, int bytes) {
    // Called by the mixer on its audio thread. The cast relies on the device being opened with
    // float samples.
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(output), bytes / sizeof(float)});
}

/// ALSA prints a line to the standard error stream for every card and plug-in that it tries and misses. Why no device
/// opened is in SDL's own error, which the game logs.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

} // namespace

class AudioDevice::ClipChannel final : public AudioChannel {
public:
    ClipChannel(Asset<AudioClip> clip, int index) : _clip(std::move(clip)), _index(index) {
        _device->_takenChannels.set(_index);
    }

    ~ClipChannel() override {
        // Stops the channel before the members go, since it plays from `_chunk`, which refers to
        // the samples of `_clip`.
        Mix_HaltChannel(_index);
        // Full on both sides takes the panning off, so the next user of this number starts
        // centred, as its `_pan` of 0 assumes.
        Mix_SetPanning(_index, FullSide, FullSide);
        _device->_takenChannels.reset(_index);
    }

    void SetLevel(float gain, float pan) override {
        Mix_Volume(_index, ToVolume(gain));
        // Panning waits for the device's thread, so it is left alone unless it changes.
        if (std::exchange(_pan, pan) != pan) {
            // Pan 0 leaves both sides full. Pan 0.5 gives 128 on the left and, clamped, 255 on the
            // right.
            Mix_SetPanning(_index, ToSide(1 - pan), ToSide(1 + pan));
        }
    }

    void SetPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(_index); }

    bool TryStart(bool looping) override {
        const std::vector<float>* samples = _clip->Samples();
        if (samples && !samples->empty()) {
            _chunk.reset(ChunkOver(*samples));
            Mix_PlayChannel(_index, _chunk.get(), looping ? Forever : 0);
        }
        // False only while the clip is still being decoded, so it is worth trying again. A damaged
        // clip counts as started and stays silent.
        return samples != nullptr;
    }

private:
    // Declared first and so destroyed last: the chunk and the clip go while the mixer is still
    // open.
    std::shared_ptr<AudioDevice> _device = *openDevice;
    Asset<AudioClip> _clip;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> _chunk{nullptr, Mix_FreeChunk};
    int _index;
    float _pan = 0;
};

class AudioDevice::StreamChannel final : public AudioChannel {
public:
    StreamChannel(Asset<AudioClip> clip, Mix_Music* music) : _clip(std::move(clip)), _music(music) {}
    // Runs before the members are destroyed, so the music is freed while its bytes and the device
    // still exist.
    ~StreamChannel() override { Mix_FreeMusic(_music); }

    void SetLevel(float gain, float) override {
        // `_volume` starts empty, so the first call always sets the volume.
        if (const int volume = ToVolume(gain); std::exchange(_volume, volume) != volume) {
            Mix_VolumeMusic(volume);
        }
    }

    void SetPaused(bool paused) override { (paused ? Mix_PauseMusic : Mix_ResumeMusic)(); }

    bool TryStart(bool looping) override {
        Mix_PlayMusic(_music, looping ? Forever : 0);
        // The music is decoded while it plays, so there are no samples to wait for.
        return true;
    }

private:
    std::shared_ptr<AudioDevice> _device = *openDevice;
    /// Holds the bytes that the music is decoded from.
    Asset<AudioClip> _clip;
    Mix_Music* _music;
    std::optional<int> _volume;
};

void AudioDevice::Open() {
    if (IsOpen()) {
        return;
    }
    snd_lib_error_set_handler(IgnoreAlsaError);
    // The final 0 allows no change of format, so the mixer keeps to the rate, floats and stereo
    // that the clips and the limiter are made for.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_F32SYS, AudioClip::Channels, BufferFrames, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    *openDevice = std::make_shared<AudioDevice>();
    Mix_AllocateChannels(ChannelCount);
    // The mixer keeps a bare pointer to the limiter inside the device, until the destructor takes
    // it back.
    Mix_SetPostMix(LimitOutput, &(*openDevice)->_limiter);
}

bool AudioDevice::IsOpen() {
    return *openDevice != nullptr;
}

AudioDevice::~AudioDevice() {
    // First, so that the audio thread no longer calls into a limiter that is about to be
    // destroyed.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioChannel> AudioDevice::NewChannel(const Asset<AudioClip>& clip) {
    // With at least one number free, the search below is sure to end. It takes the lowest: with 0,
    // 1 and 3 taken, 2.
    if (!IsOpen() || (*openDevice)->_takenChannels.all()) {
        return nullptr;
    }
    int index = 0;
    while ((*openDevice)->_takenChannels[index]) {
        ++index;
    }
    return std::make_unique<ClipChannel>(clip, index);
}

std::unique_ptr<AudioChannel> AudioDevice::NewStream(const Asset<AudioClip>& clip) {
    if (!IsOpen()) {
        return nullptr;
    }
    // SDL_TRUE hands the reader to the mixer, which frees it. The bytes remain the clip's, which
    // is why the channel holds on to the clip.
    Mix_Music* music = Mix_LoadMUSType_RW(ReaderOf(clip->Encoded()), MUS_OGG, SDL_TRUE);
    if (!music) {
        Log::Error("{}: cannot be decoded: {}", clip->Name(), Mix_GetError());
        return nullptr;
    }
    return std::make_unique<StreamChannel>(clip, music);
}

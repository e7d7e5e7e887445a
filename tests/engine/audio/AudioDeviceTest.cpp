/*
 * Runs the whole audio path, from a played sound to the samples handed to the driver, and measures
 * the result. The fixture points SDL at its disk driver, so what would be heard grows as a file of
 * raw floats. Tests change something through Audio, Mixer or Music and then call Listen or Record,
 * which wait for output made after the change. The last two tests swap the driver and launch again
 * to see the engine run without a device.
 */
#include "engine/audio/AudioDevice.h"

#include "content/builder/Disk.h"
#include "content/sound/Signal.h"
#include "engine/assets/Files.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Music.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/EngineTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <thread>

namespace {

/// Opens a real device whose driver writes to a file in place of the speakers.
class AudioDeviceTest : public EngineTest {
protected:
    // The variables are read when a device is opened, so they have to be set before the engine
    // starts.
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _speakers.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    // Also clears the driver names that single tests set, so that later fixtures do not inherit
    // them.
    ~AudioDeviceTest() override { unsetenv("SDL_AUDIODRIVER"); }

    EngineOptions Options() const override {
        EngineOptions options = EngineTest::Options();
        options.sound = true;
        return options;
    }

    /// The peak of what the device plays once the latest change has had time to reach it.
    float Listen() { return Signals::Peak(Record()); }

    /// Left and right by turns.
    Signal Record() {
        constexpr std::size_t SecondBytes = sizeof(float) * AudioClip::Channels * AudioClip::SampleRate;
        constexpr std::size_t SpanBytes = SecondBytes * 3 / 4;
        Step();
        // Rounds the file size down to a whole span of 0.75 seconds and adds two spans, which
        // skips between 0.75 and 1.5 seconds of output. With 2 seconds written, recording runs
        // from 3 to 3.75. Starting on a multiple of the span also keeps left samples at even
        // indexes.
        const std::size_t start = std::filesystem::file_size(_speakers) / SpanBytes * SpanBytes + 2 * SpanBytes;
        while (std::filesystem::file_size(_speakers) < start + SpanBytes) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return Signals::FromBytes(Disk::Read(_speakers).substr(start, SpanBytes), 1);
    }

    /// That of a 1 kHz tone at -20 LUFS on both speakers.
    static constexpr float HumPeak = 0.1f;

    /// What reaches the standard error stream, from this process or the libraries in it, while `work` runs.
    std::string ErrorStreamDuring(const std::function<void()>& work) {
        const std::filesystem::path file = _folder.Path() / "stderr.txt";
        // Swapping the descriptor itself catches what C libraries print too, which a new buffer
        // for std::cerr would miss. The copy keeps the real stream open until it is put back.
        const int kept = ::dup(STDERR_FILENO);
        const int caught = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(caught, STDERR_FILENO);
        ::close(caught);
        work();
        ::dup2(kept, STDERR_FILENO);
        ::close(kept);
        return Disk::Read(file);
    }

private:
    TemporaryFolder _folder;
    // Built from _folder, so it must stay declared after it.
    std::filesystem::path _speakers = _folder.Path() / "speakers.raw";
};

} // namespace

TEST_F(AudioDeviceTest, TheSpeakersFollowLoopsLevelsPausesAndMusic) {
    ASSERT_TRUE(AudioDevice::IsOpen());
    const SoundHandle hum = Audio::Play("test/Hum");
    EXPECT_NEAR(Listen(), HumPeak, 0.01f);
    Audio::PauseBus("Ambient");
    EXPECT_EQ(Listen(), 0);
    Audio::ResumeBus("Ambient");
    // Minus 6 dB is a factor of 10^(-6/20), about 0.5.
    Mixer::SetParameter("SFXVolume", -6);
    EXPECT_NEAR(Listen(), HumPeak / 2, 0.005f);
    hum.Stop();
    EXPECT_EQ(Listen(), 0);

    Music::Play(std::make_shared<Playlist>(Playlist{"Tone", {"sounds/music/test/First.ogg"}, nullptr}));
    EXPECT_GT(Listen(), 0.05f);
    Audio::SetPaused(true);
    EXPECT_EQ(Listen(), 0);
    Audio::SetPaused(false);
    EXPECT_GT(Listen(), 0.05f);
}

TEST_F(AudioDeviceTest, ASoundComesFromTheSideOfItsObjectAndIsSofterOutOfView) {
    LoadScene(R"(<Object name="Main Camera"><Camera/></Object> <Object name="Drone"/>)");
    Audio::Play("test/Hum", {.follow = Find("Drone")});
    Find("Drone").SetPosition(Vec2(-1920, 0));
    const Signal heard = Record();
    std::array<float, 2> peaks{};
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // Takes positive samples alone, which is enough for a tone that swings equally both ways.
        peaks[i % 2] = std::max(peaks[i % 2], heard[i]);
    }
    EXPECT_NEAR(peaks[0], HumPeak / 2, 0.005f);
    EXPECT_LT(peaks[1], peaks[0] / 2);
}

TEST_F(AudioDeviceTest, MoreSoundsThanChannelsDoNotClip) {
    const std::vector<float> steady(AudioClip::SampleRate, 0.5f);
    // Works on a copy, so the shared asset keeps its own clip and voice limit.
    auto crowd = std::make_shared<SoundGroup>(*Assets::Load<SoundGroup>("test/Hum"));
    crowd->variations = {AudioClip::FromSamples("Steady", steady)};
    // Without the higher limit, new voices would push out old ones and the sum would stay low.
    // Before any gain, 100 voices of 0.5 add up to 50, far beyond full scale.
    crowd->voices = 100;
    for (int i = 0; i < crowd->voices; ++i) {
        Audio::Play(crowd);
    }
    EXPECT_NEAR(Listen(), Limiter::Ceiling, 0.001f);
}

TEST_F(AudioDeviceTest, ALongClipStartsOnceItIsDecodedAndADamagedOneIsNamed) {
    Audio::Play("FryingLoop");
    // Samples gives null until the clip is decoded, and before that there is nothing to hear.
    while (!Assets::Load<SoundGroup>("FryingLoop")->variations.front()->Samples()) {
        std::this_thread::yield();
    }
    EXPECT_GT(Listen(), 0.01f);

    std::string ogg = Files::Read("sounds/groups/test/Beep.0.ogg");
    // One flipped bit leaves the length as it was, so the damage can be found only by checking the
    // contents.
    ogg[ogg.size() / 2] ^= 1;
    AddFile("sounds/groups/test/Beep.0.ogg", ogg);
    Audio::Play("test/Beep");
    EXPECT_TRUE(log.TakeError("test/Beep.0.ogg"));
}

TEST_F(AudioDeviceTest, WithoutADeviceTheGameGoesOn) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    // Launches again because the fixture's engine has already opened the disk driver.
    Launch();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_TRUE(Audio::Play("test/Hum").IsPlaying());
}

/// Why no device opened is the log's one line; the sound library's probing for cards stays off the error stream.
TEST_F(AudioDeviceTest, WithoutASoundCardNothingReachesTheErrorStream) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "Absent", 1);
    const std::string printed = ErrorStreamDuring([this] { Launch(); });
    // The destructor removes just the driver name, so this variable has to be cleared here.
    unsetenv("ALSA_CARD");
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(printed, "");
    EXPECT_EQ(log.Lines("Playing without sound").size(), 1u);
}

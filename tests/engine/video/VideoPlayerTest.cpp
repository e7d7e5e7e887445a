/*
 * Plays a short film of plain colours through the player and checks pictures, sound, ending and
 * failure. The scene's player shows its pictures in the RawImage beside it, and the fixture reads
 * their pixels from there. The film's bytes are also loaded, to be served whole or damaged from a
 * local server or handed straight to the decoder. Playback advances only as the tests step or
 * wait.
 */
#include "engine/video/VideoPlayer.h"

#include "content/sound/Signal.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoDecoder.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <random>

namespace {

// The source "test/Colours" leads to this file, and its sound is known to Audio by the same path.
constexpr auto Film = "videos/test/Colours.mp4";

class VideoPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The short stall limit lets the test with a stalled download fail quickly.
        LoadScene(R"(<Object name="Screen">
                       <RawImage/> <VideoPlayer source="test/Colours" target="." stallSeconds="0.3"/>
                     </Object>)");
        film = Files::Read(Film);
    }

    static VideoPlayer& Player() { return Find<VideoPlayer>("Screen"); }
    // Null when no picture is shown, as after Stop, so ColourAt needs a picture on the screen.
    static const Texture* Shown() { return Find<RawImage>("Screen").GetTexture().get(); }

    /// The channels that are lit, such as "rg" for yellow, halfway across and this many rows down.
    static std::string ColourAt(int row) {
        const Color colour = ToColor(Shown()->GetBitmap().At(80, row));
        return std::string(colour.r > 0.9f ? "r" : "") + (colour.g > 0.9f ? "g" : "") + (colour.b > 0.9f ? "b" : "");
    }

    // Returns on success and failure alike, so callers must ask which it was. It relies on
    // IsPlaying holding from the call of Play, even while the video is still downloading.
    void PlayToTheEnd(const std::string& source) {
        Player().SetSource(source);
        Player().Play();
        EXPECT_TRUE(StepUntil([] { return !Player().IsPlaying(); }));
    }

    std::string film;
};

} // namespace

TEST_F(VideoPlayerTest, ShowsEachPictureAtItsTimeWithSoundAndEnds) {
    Player().Prepare();
    ASSERT_TRUE(StepUntil([] { return Player().IsPrepared(); }));
    EXPECT_FALSE(Player().IsPlaying());

    Player().Play();
    Wait(0.2f);
    EXPECT_EQ(ColourAt(45), "r");
    EXPECT_TRUE(Audio::IsPlaying(Film));
    // The film must wait with its sound: if these three seconds counted, it would be over. The
    // waits around the pause add up to 0.9 seconds, where green is shown, then 1.4 for blue, 1.9
    // still playing and 2.1 past the end.
    Audio::SetPaused(true);
    Wait(3);
    Audio::SetPaused(false);
    Wait(0.7f);
    EXPECT_EQ(ColourAt(45), "g");
    Wait(0.5f);
    EXPECT_EQ(ColourAt(45), "b");
    // White near the top while the middle is blue shows that the picture is not upside down.
    EXPECT_EQ(ColourAt(5), "rgb");
    Wait(0.5f);
    EXPECT_TRUE(Player().IsPlaying());
    Wait(0.2f);
    EXPECT_TRUE(Player().HasEnded());
    EXPECT_FALSE(Player().IsPlaying() || Audio::IsPlaying(Film));

    // Playing after the end starts again from the first picture.
    Player().Play();
    Wait(0.2f);
    EXPECT_EQ(ColourAt(45), "r");
    Player().Stop();
    EXPECT_FALSE(Player().IsPlaying() || Audio::IsPlaying(Film) || Shown());
}

TEST_F(VideoPlayerTest, TheSoundtrackIsTheTuneRoundAndRound) {
    const std::vector<float> samples = VideoDecoder(film).TakeSoundtrack();
    ASSERT_EQ(samples.size(), Signals::Frames(2) * AudioClip::Channels);
    int rises = 0;
    // Counts upward zero crossings in the first of two interleaved channels, over the middle
    // second, so the count is the frequency in hertz.
    for (std::size_t frame = Signals::Frames(0.5f); frame < Signals::Frames(1.5f); ++frame) {
        rises += samples[2 * frame] < 0 && samples[2 * frame + 2] >= 0;
    }
    EXPECT_NEAR(rises, 440, 2);
}

TEST_F(VideoPlayerTest, PlaysFromAnAddress) {
    LoopbackServer server;
    server.Serve("/film.mp4", film);
    for (const std::string& address : {server.Url("/film.mp4"), HttpClient::FileUrl(*Files::Locate(Film))}) {
        PlayToTheEnd(address);
        EXPECT_TRUE(Player().HasEnded()) << address;
        EXPECT_NEAR(Player().Position(), 2, 0.01);
    }
}

TEST_F(VideoPlayerTest, AMissingOrDamagedVideoFailsWithOneErrorThatNamesIt) {
    std::string scrambled = film;
    // The beginning and the last 2000 bytes stay intact, so the damage lies within the file and
    // its length is unchanged.
    std::fill(scrambled.begin() + std::ssize(film) / 2, scrambled.end() - 2000, '\x55');
    LoopbackServer server;
    server.Truncate("/dropped.mp4", film);
    server.Stall("/stalled.mp4", film);
    server.Serve("/short.mp4", film.substr(0, film.size() - 1));
    server.Serve("/scrambled.mp4", scrambled);
    server.Serve("/empty.mp4", "");
    // A playlist that names the real film. A decoder that followed it would play to the end, and
    // the check for failure would catch that.
    server.Serve("/list.mp4", "ffconcat version 1.0\nfile " + Files::Locate(Film)->string());

    std::vector<std::string> sources{"Nowhere", "file:///nowhere.mp4", "ftp://127.0.0.1/film.mp4"};
    for (const char* name : {"absent", "dropped", "stalled", "short", "scrambled", "empty", "list"}) {
        sources.push_back(server.Url(fmt::format("/{}.mp4", name)));
    }
    for (const std::string& source : sources) {
        PlayToTheEnd(source);
        // Further steps give a repeated error time to appear.
        Step(5);
        EXPECT_TRUE(Player().HasFailed() && !Player().HasEnded()) << source;
        EXPECT_TRUE(log.TakeError(source)) << source;
    }

    // The list was the last source tried, so Play alone asks for the same address again, which now
    // holds the film.
    server.Serve("/list.mp4", film);
    Player().Play();
    EXPECT_TRUE(StepUntil([] { return Player().HasEnded(); })) << "a new attempt fetches the video again";
}

TEST_F(VideoPlayerTest, RandomDamageEndsInAFailureOrAPlayedFilm) {
    const std::size_t headerSize = film.find("mdat");
    // The fixed seed makes each run damage the same bytes.
    std::mt19937 chance(1);
    int failures = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string damaged = film;
        for (int i = 0; i < 4; ++i) {
            // Odd attempts hit only what precedes the media data, where the file's structure is
            // described, and even ones hit any byte. Some damage does no harm, so not every
            // attempt has to fail, but an exception of another kind than runtime_error fails the
            // test.
            damaged[chance() % (attempt % 2 ? headerSize : film.size())] = static_cast<char>(chance());
        }
        try {
            VideoDecoder decoder(damaged);
            decoder.PictureAt(decoder.Length());
        } catch (const std::runtime_error&) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
}

TEST_F(VideoPlayerTest, LeavingDuringADownloadOrPlaybackLeavesNothingBehind) {
    LoopbackServer server;
    server.Stall("/stalled.mp4", film);
    Player().SetSource(server.Url("/stalled.mp4"));
    Player().Play();
    // Changing the source drops the download in progress. The wait below outlasts the stall limit
    // of 0.3 seconds, so a download still alive would have run into it by then.
    Player().SetSource("test/Colours");
    Player().Play();
    Wait(0.5f);
    EXPECT_TRUE(Audio::IsPlaying(Film));
    Find("Screen").Destroy();
    Step(2);
    EXPECT_FALSE(Audio::IsPlaying(Film));
}

TEST_F(VideoPlayerTest, ContentCannotNameAVideoThatDoesNotShip) {
    // A missing video named in a scene is refused on loading, with the line of its element,
    // whereas one given to SetSource fails only when played.
    EXPECT_THAT(
        [this] { LoadScene("<Object name='Other'><RawImage/>\n<VideoPlayer source='Nowhere' target='.'/></Object>"); },
        testing::ThrowsMessage<ContentError>(testing::ContainsRegex("Test.xml:2.*Nowhere")));
}

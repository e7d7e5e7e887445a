/*
 * Checks both the sounds that ship and the build that makes them. The shipped clips are loaded
 * through the running engine and measured sample by sample for level, offset and clean ends or
 * seams. The build tests write small sources into folders of their own, run the builder and look
 * at the faults it reports or the files it leaves.
 */
#include "content/sound/Signal.h"
#include "engine/audio/SoundGroup.h"
#include "support/EngineTest.h"
#include "tools/content/ContentBuildTest.h"

#include <numeric>
#include <thread>

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;

namespace {

using SoundBuildTest = ContentBuildTest;

class ShippedSoundTest : public EngineTest {
protected:
    // Waits for the decoded samples, then judges level, offset and ending. The loop has no time
    // limit, so a clip that never gets samples hangs the test. The ASSERT leaves only this helper;
    // the caller goes on to the next clip.
    static void ExpectClean(const AudioClip& clip, bool loops) {
        SCOPED_TRACE(clip.Name());
        while (!clip.Samples()) {
            std::this_thread::yield();
        }
        const std::span<const float> samples = *clip.Samples();
        ASSERT_FALSE(samples.empty());
        Signal sound = Signals::FromBytes({reinterpret_cast<const char*>(samples.data()), samples.size_bytes()}, 2);
        const auto frames = static_cast<float>(sound.size());
        const float peak = Signals::Peak(sound);
        EXPECT_NEAR(frames / AudioClip::SampleRate, clip.Length(), 0.001f);
        EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.03f), testing::Lt(0.85f)));
        // The mean must stay below a fiftieth of the peak: a peak of 0.5 allows 0.01.
        EXPECT_LT(std::abs(std::reduce(sound.begin(), sound.end())) / frames, peak / 50) << "it has an offset";
        if (loops) {
            constexpr int Nearby = 1000;
            const float seam = std::abs(sound.front() - sound.back());
            // This overwrites the samples with their steps, so the seam has to be measured first.
            // Element 0 keeps a sample and not a step, which is why the range below starts at 1.
            // The seam is thus held against the largest of the first 999 steps, and a looping clip
            // needs at least 1000 frames.
            std::adjacent_difference(sound.begin(), sound.end(), sound.begin());
            EXPECT_LT(seam, 1.5f * Signals::Peak({sound.begin() + 1, sound.begin() + Nearby}) + peak / 50);
        } else {
            EXPECT_LT(std::abs(sound.back()), peak / 50) << "it ends with a click";
        }
    }
};

} // namespace

TEST_F(ShippedSoundTest, NothingClipsClicksOrHasASeam) {
    // Without a name known to exist, an empty list would pass with nothing checked.
    ASSERT_THAT(SoundGroup::AllNames(), testing::Contains("ButtonPress"));
    for (const std::string& name : SoundGroup::AllNames()) {
        const Asset<SoundGroup> group = SoundGroup::Load(name);
        for (const Asset<AudioClip>& clip : group->variations) {
            ExpectClean(*clip, group->loops);
        }
    }
    for (const auto& [name, playlist] : MixerLayout::Current()->playlists) {
        for (const std::string& tune : playlist->tunes) {
            const Asset<AudioClip> clip = AudioClip::Load(tune);
            EXPECT_GE(clip->Length(), 30) << tune;
            ExpectClean(*clip, true);
        }
    }
}

TEST_F(SoundBuildTest, AFaultNamesItsFileAndLine) {
    const std::pair<const char*, const char*> faults[]{
        {"<Notes instrument='kazoo'>c</Notes>", "kazoo"},
        {"<Notes instrument='marimba'>c8 | c7 | c8 |</Notes>", "time signature"},
        {"<Notes instrument='marimba'>z4</Notes>", "silent"},
        {"<Synth wave='sine 440'/>", "length"},
        {"<Synth wave='sine 440' length='1' at='0 -1'/>", "-1"},
        {"<Synth wave='sine 440' length='1' effects='wobble'/>", "sox"},
        {"<Synth wave='sine 440' length='1' loudness='3'/>", "loudness"},
    };
    for (const auto& [layer, word] : faults) {
        Write("sounds/groups/Odd.xml", fmt::format("<Sound bus='SFX'>\n{}</Sound>", layer));
        EXPECT_THAT(Builder::Build(folders).faults, ElementsAre(ContainsRegex(fmt::format("Odd.xml:2.*{}", word))));
    }

    // One fault does not hide the next.
    Write("sounds/groups/Odd.xml",
          fmt::format("<Sound bus='SFX' volume='1'>\n{}\n{}</Sound>", faults[0].first, faults[3].first));
    EXPECT_THAT(Builder::Build(folders).faults,
                ElementsAre(AllOf(ContainsRegex("Odd.xml:1.*volume"), ContainsRegex("Odd.xml:2.*kazoo"),
                                  ContainsRegex("Odd.xml:3.*length"))));
}

TEST_F(SoundBuildTest, AFilmGoesToTheEndpointAndIsMadeAgainWhenItsPictureChanges) {
    const auto paint = [this](std::string_view colour) {
        Write("videos/Sky.svg", fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 9'>"
                                            "<rect width='16' height='9' fill='{}'/></svg>",
                                            colour));
    };
    paint("blue");
    Write("sounds/music/Tone.xml", "<Tune loop='0.2'><Synth wave='sine 440'/></Tune>");
    Write("videos/Dawn.xml", "<Storyboard tune='Tone' size='32 18' endpoint='films/Dawn.mp4'>"
                             "<Shot picture='Sky.svg' seconds='1'/></Storyboard>");
    Build();
    EXPECT_THAT(Disk::List(folders.endpoint), ElementsAre("films/Dawn.mp4"));
    EXPECT_THAT(Disk::List(folders.data), ElementsAre("sounds/music/Tone.ogg"));
    // Only the storyboard may be made again; the tune has not changed.
    paint("red");
    EXPECT_THAT(Build(), ElementsAre("videos/Dawn.xml"));
}

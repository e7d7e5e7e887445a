/*
 * Checks the rules of playback by stepping the engine and asking handles, Audio, Music and Mixer
 * for their state, with no need to listen to samples. SetUp installs a small mixer whose groups
 * nest, so a level set on "Effects" reaches "Ambient" through "Far". Most timings are worked out
 * from the known lengths of the test sounds and compared within Slack. Errors are expected in the
 * log for calls made while running and as a ContentError for scenes and mixer files.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerLayout.h"
#include "engine/audio/Music.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Statics.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// "test/Beep" lasts half a second on the bus "SFX", with two voices. "test/Hum" loops on "Ambient". "test/Chirp" has
// variations of 0.4 and 0.2 seconds on "UI". Each tune lasts a second.
class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddFile("sounds/Mixer.xml", R"(<Mixer>
            <Group name="Effects" parameter="EffectsVolume">
              <Bus name="UI"/> <Bus name="SFX"/>
              <Group name="Far"><Bus name="Ambient"/></Group>
            </Group>
            <Group name="Music" parameter="MusicVolume">
              <Playlist name="One" tunes="test/First"/> <Playlist name="Both" tunes="test/Second test/First"/>
            </Group>
            <Snapshot name="Plain"/> <Snapshot name="Hushed" Far="-20"/>
            <Event name="Opened" sound="test/Chirp"/>
          </Mixer>)");
    }

    // Steps frame by frame until the handle is done and gives the real time that took, so the
    // answer is only as fine as a frame. It measures what is left of the sound, not its full
    // length.
    float SecondsUntilOver(SoundHandle sound) {
        const double start = Time::RealNow();
        EXPECT_TRUE(StepUntil([sound] { return sound.IsDone(); }));
        return static_cast<float>(Time::RealNow() - start);
    }

    // Start and end are each noticed at a frame, so a measured time may be off by about one frame
    // at either side.
    static constexpr float Slack = 2 * FrameSeconds;
};

} // namespace

TEST_F(AudioTest, ASoundBeginsAfterItsDelayAndLastsItsLengthInRealTime) {
    // With game time stopped, the delay and the length can pass only if both follow real time.
    Time::SetScale(0);
    const SoundHandle beep = Audio::Play("test/Beep", {.delay = 1});
    Audio::FireEvent("Opened");
    Wait(0.9f);
    EXPECT_FALSE(Audio::IsPlaying("test/Beep"));
    EXPECT_EQ(Audio::TimesPlayed("test/Beep"), 0);
    // A delay of 1 second plus a length of 0.5, less the 0.9 already waited, leaves 0.6.
    EXPECT_NEAR(SecondsUntilOver(beep), 0.6f, Slack);
    // The chirp was asked for second but comes first, since a sound enters the history when it
    // begins and not when it is requested.
    EXPECT_THAT(Audio::History(), ElementsAre("test/Chirp", "test/Beep"));
}

TEST_F(AudioTest, VariationsNeverRepeatAndTheOldestVoiceMakesRoom) {
    const float first = SecondsUntilOver(Audio::Play("test/Chirp"));
    // Whichever variation came first, two different ones last 0.4 + 0.2 = 0.6 seconds together.
    // Two measurements are added, hence twice the slack.
    EXPECT_NEAR(first + SecondsUntilOver(Audio::Play("test/Chirp")), 0.6f, 2 * Slack);
    // With two variations and no repeat, the third play has to be the first one again.
    EXPECT_NEAR(SecondsUntilOver(Audio::Play("test/Chirp")), first, Slack);

    // The group has two voices, so the third beep ends the first.
    const std::array beeps{Audio::Play("test/Beep"), Audio::Play("test/Beep"), Audio::Play("test/Beep")};
    EXPECT_FALSE(beeps[0].IsPlaying());
    EXPECT_TRUE(beeps[1].IsPlaying() && beeps[2].IsPlaying());
}

TEST_F(AudioTest, ALoopPlaysUntilSomethingEndsIt) {
    LoadScene(R"(<Object name="Drone"/> <Object name="Pan"/>)");
    // Each entry pairs the options for a hum with the act that must end it. Every object serves
    // one entry only, because its ending destroys it.
    const std::vector<std::pair<SoundOptions, std::function<void(SoundHandle)>>> endings{
        {{}, [](SoundHandle hum) { hum.Stop(); }},
        {{}, [](SoundHandle) { Audio::StopGroup("test/Hum"); }},
        {{}, [](SoundHandle) { Audio::StopBus("Ambient"); }},
        {{.follow = Find("Drone")}, [](SoundHandle) { Find("Drone").Destroy(); }},
        {{.owner = Find("Pan")}, [](SoundHandle) { Find("Pan").Destroy(); }},
    };
    for (const auto& [options, end] : endings) {
        const SoundHandle hum = Audio::Play("test/Hum", options);
        // Stopping another bus and another group must leave the hum alone. The wait that follows
        // shows that it does not run out by itself either.
        Audio::StopBus("SFX");
        Audio::StopGroup("test/Beep");
        Wait(1);
        EXPECT_TRUE(hum.IsPlaying());
        end(hum);
        Step();
        EXPECT_FALSE(hum.IsPlaying());
    }
}

TEST_F(AudioTest, OnlyTheFollowersOfAnObjectFadeWithIt) {
    LoadScene(R"(<Object name="Drone"/>)");
    const SoundHandle follower = Audio::Play("test/Hum", {.volume = 0.8f, .follow = Find("Drone")});
    const SoundHandle other = Audio::Play("test/Hum");
    Audio::FadeOutFollowers(Find("Drone"), 4);
    Wait(1);
    // The fade starts from the sound's own volume: after 1 of 4 seconds, 0.8 * 3/4 = 0.6 is left,
    // and the sound ends 3 seconds later.
    EXPECT_NEAR(follower.Gain(), 0.6f, 0.01f);
    EXPECT_NEAR(SecondsUntilOver(follower), 3, Slack);
    EXPECT_EQ(other.Gain(), 1);
}

TEST_F(AudioTest, PausingABusHoldsOnlyWhatIsOnItAtTheTime) {
    const SoundHandle held = Audio::Play("test/Beep");
    Audio::Play("test/Hum");
    Wait(0.2f);
    Audio::PauseBus("SFX");
    EXPECT_FALSE(Audio::IsPlaying("test/Beep"));
    EXPECT_TRUE(Audio::IsPlaying("test/Hum"));
    // A beep started after the pause is not held and runs its full half second, although its bus
    // is still paused.
    EXPECT_NEAR(SecondsUntilOver(Audio::Play("test/Beep")), 0.5f, Slack);
    Audio::ResumeBus("SFX");
    // The held beep had played 0.2 of its 0.5 seconds, and the time on hold does not count.
    EXPECT_NEAR(SecondsUntilOver(held), 0.3f, Slack);
}

TEST_F(AudioTest, PausingEverythingHoldsLaterSoundsAndMusicAndKeepsABusPaused) {
    Music::Play("Both");
    Audio::Play("test/Hum");
    Audio::PauseBus("Ambient");
    Audio::SetPaused(true);
    // Unlike a paused bus, a full pause also holds sounds started during it, so this beep still
    // has its whole length once the pause ends.
    const SoundHandle beep = Audio::Play("test/Beep");
    Wait(1.5f);
    // A tune lasts a second, so 1.5 seconds of running music would have moved on to "First".
    EXPECT_THAT(Music::CurrentTune(), HasSubstr("Second"));
    Audio::SetPaused(false);
    EXPECT_NEAR(SecondsUntilOver(beep), 0.5f, Slack);
    // The bus was paused on its own, and lifting the full pause must not undo that.
    EXPECT_FALSE(Audio::IsPlaying("test/Hum"));
}

TEST_F(AudioTest, ParametersAndSnapshotsAddUpAndAnInterruptedTransitionDoesNotJump) {
    const SoundHandle hum = Audio::Play("test/Hum");
    const Asset<MixerGroup> far = Assets::Load<MixerGroup>("Far");
    Mixer::SetParameter("EffectsVolume", -10);
    Mixer::TransitionTo(Assets::Load<MixerSnapshot>("Hushed"), 1);
    Wait(0.5f);
    // Halfway to "Hushed", "Far" stands at -10 dB. With -10 from the parameter that makes -20 dB,
    // a gain of 0.1.
    EXPECT_NEAR(hum.Gain(), 0.1f, 0.001f);
    Mixer::TransitionTo(Assets::Load<MixerSnapshot>("Plain"), 1);
    Wait(0.5f);
    // The new transition sets out from the -10 dB reached so far, so halfway it is at -5, and -15
    // with the parameter. Starting from the full -20 of "Hushed" would give -20 here.
    EXPECT_NEAR(Mixer::Level(*far), -15, 0.01f);

    Mixer::SetParameter("EffectsVolume", Mixer::Silence);
    Wait(1);
    EXPECT_EQ(hum.Gain(), 0);
}

TEST_F(AudioTest, APlaylistGoesRoundAndGivesWayAfterAFade) {
    Music::Play("Both");
    // The checks fall in the middle of each tune, at 0.5, 1.5 and 2.5 seconds. Asking for the
    // running playlist again must not restart it, or the next tune would come late.
    for (const char* tune : {"Second", "First", "Second"}) {
        Wait(0.5f);
        EXPECT_THAT(Music::CurrentTune(), HasSubstr(tune));
        Music::Play("Both");
        Wait(0.5f);
    }
    // Moves from 3 to 4.2 seconds, into "Second" again. "One" holds only "First", so the change of
    // tune shows when the new list takes over.
    Wait(1.2f);
    Music::Play("One");
    Wait(Music::FadeSeconds / 2);
    EXPECT_THAT(Music::CurrentTune(), HasSubstr("Second"));
    EXPECT_NEAR(Music::Gain(), 0.5f, 0.01f);
    Wait(3);
    EXPECT_THAT(Music::CurrentTune(), HasSubstr("First"));
    EXPECT_EQ(Music::Gain(), 1);
}

TEST_F(AudioTest, APlaceTakesItsSoundAlongButNotTheMusicOfTheNext) {
    LoadScene(R"(<Object name="Yard"><PlaylistController playlist="One"/><SoundSource sound="test/Hum"/></Object>
                 <Object name="Hall" active="false"><PlaylistController playlist="Both"/></Object>)");
    Mixer::SetParameter("EffectsVolume", -20);
    Find<PlaylistController>("Yard").SetOutput(Assets::Load<MixerGroup>("Effects"));
    Step();
    EXPECT_TRUE(Audio::IsPlaying("test/Hum"));
    // Sending the music to "Effects" puts it under that group's -20 dB, a gain of 0.1.
    EXPECT_NEAR(Music::Gain(), 0.1f, 0.001f);

    // The next place starts its music before the old one goes, so the leaving controller must see
    // that the music is no longer its own.
    Find("Hall").SetActive(true);
    Find("Yard").Destroy();
    // Asked without a step in between: the sound has to stop with the object itself.
    EXPECT_FALSE(Audio::IsPlaying("test/Hum"));
    EXPECT_EQ(Music::CurrentPlaylist(), "Both");
    Find("Hall").Destroy();
    Wait(1);
    EXPECT_EQ(Music::CurrentTune(), "");
}

TEST_F(AudioTest, AResetSilencesEverythingButKeepsThePlayersVolumes) {
    const SoundHandle hum = Audio::Play("test/Hum");
    Music::Play("One");
    Mixer::SetParameter("EffectsVolume", -6);
    Mixer::TransitionTo(Assets::Load<MixerSnapshot>("Hushed"), 0);
    Audio::SetPaused(true);
    Statics::Clear(Lifetime::UntilReset);
    Step();
    EXPECT_FALSE(hum.IsPlaying() || Audio::IsPaused());
    EXPECT_EQ(Music::CurrentTune(), "");
    // The level of -6 shows both halves of the rule: the parameter survived, while "Hushed" would
    // have added -20 and made it -26.
    EXPECT_EQ(Mixer::Level(*Assets::Load<MixerGroup>("Far")), -6);
}

TEST_F(AudioTest, WrongNamesAndDamagedFilesAreNamed) {
    const std::string ogg = Files::Read("sounds/groups/test/Beep.0.ogg");
    // A single missing byte at the end is enough to count as damage.
    AddFile("sounds/groups/test/Beep.0.ogg", ogg.substr(0, ogg.size() - 1));
    AddFile("sounds/groups/Lost.xml", "\n<Sound bus='Nowhere'/>");
    // None of these plays, but "None" has no entry among the errors expected below.
    for (const char* group : {"None", "Bleep", "test/Beep", "Lost"}) {
        EXPECT_FALSE(Audio::Play(group).IsPlaying());
    }
    Audio::PauseBus("Tram");
    Audio::FireEvent("Closed");
    Music::Play("Three");
    Mixer::SetParameter("Treble", 0);
    for (const char* error : {"Bleep", "test/Beep.0.ogg", "Lost.xml:2", "Tram", "Closed", "Three", "Treble"}) {
        EXPECT_TRUE(log.TakeError(error)) << error;
    }
    EXPECT_THAT([this] { LoadScene("<Object name='Yard'>\n<SoundSource sound='Bleep'/></Object>"); },
                ThrowsMessage<ContentError>(testing::ContainsRegex("Test.xml:2.*Bleep")));

    // Every fault of the mixer is told at once.
    AddFile("sounds/Odd.xml",
            "<Mixer>\n<Group name='A'>\n<Bus name='B' level='1'/>\n<Event name='E' sound='None'/></Group>\n"
            "<Snapshot name='C' Near='-3'/>\n<Playlist name='D' tunes='Three'/></Mixer>");
    EXPECT_THAT([] { MixerLayout::Load("sounds/Odd.xml"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("Odd.xml:3: <Bus> has no field \"level\""),
                                                  HasSubstr("Odd.xml:4: unknown sound group \"None\""),
                                                  HasSubstr("Odd.xml:5: unknown mixer group \"Near\""),
                                                  HasSubstr("Odd.xml:6: unknown tune \"Three\""))));
}

/*
 * Plays sounds, pauses them and loads small scenes, then reads the outcome from the audio layer by
 * sound name, mixer parameter or music gain. Volume settings travel from stored preferences
 * through a launch and the first scene into mixer parameters, which run here from -80 when muted
 * to 0 at full volume.
 */
#include "game/foundation/sound/SoundPicker.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Music.h"
#include "engine/platform/Preferences.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/sound/VolumeManager.h"

using GameSoundTest = FoundationTest;

TEST_F(GameSoundTest, EverySoundHasAGroup) {
    SoundPicker::PlaySound(Sounds::None);
    EXPECT_TRUE(Audio::History().empty());

    EXPECT_EQ(int(Sounds::GraveyardAmbiance), 92);
    // The walk ends at the first value without a name, so the enumerators must follow one another
    // without a gap, or those after it go untested.
    for (int value = 1; !EnumName(Sounds(value)).empty(); ++value) {
        SoundPicker::PlaySound(Sounds(value));
        EXPECT_TRUE(Audio::IsPlaying(EnumName(Sounds(value)))) << EnumName(Sounds(value));
    }
}

TEST_F(GameSoundTest, APauseHoldsTheLevelButNotTheMenus) {
    const SoundHandle frying = SoundPicker::PlayLoop(Sounds::FryingLoop);
    SoundPicker::PlayLoop(Sounds::AmbientBackyard);
    SoundPicker::PlaySound(Sounds::ButtonPress);

    SoundPicker::PauseSounds();
    EXPECT_FALSE(Audio::IsPlaying("FryingLoop") || Audio::IsPlaying("AmbientBackyard"));
    EXPECT_TRUE(Audio::IsPlaying("ButtonPress"));
    SoundPicker::UnpauseSounds();
    EXPECT_TRUE(Audio::IsPlaying("FryingLoop") && Audio::IsPlaying("AmbientBackyard"));

    frying.Stop();
    EXPECT_FALSE(Audio::IsPlaying("FryingLoop"));
}

TEST_F(GameSoundTest, StoredVolumesApplyFromLaunch) {
    Boot();
    EXPECT_EQ(Preferences::GetFloat("MusicVolume"), 1);
    EXPECT_EQ(Preferences::GetInt("PlaySFX"), 1);
    EXPECT_EQ(Mixer::Parameter("SFXVolume"), 0);

    Preferences::SetFloat("SFXVolume", 0.75f);
    Preferences::DeleteKey("PlaySFX");
    Preferences::SetFloat("MusicVolume", 0.5f);
    // A stored volume v becomes 80 * (v - 1), so 0.5 gives -40. With PlaySFX deleted the effects
    // come up muted at -80, yet the 0.75 is kept and yields -20 once they are unmuted.
    Launch();
    Scenes::LoadNow("__INIT__");
    EXPECT_EQ(Mixer::Parameter("SFXVolume"), -80);
    EXPECT_EQ(Mixer::Parameter("MusicVolume"), -40);

    VolumeManager::Instance()->MuteSFX(false);
    VolumeManager::Instance()->MuteMusic(true);
    EXPECT_EQ(Mixer::Parameter("SFXVolume"), -20);
    EXPECT_EQ(Mixer::Parameter("MusicVolume"), -80);
}

TEST_F(GameSoundTest, APlaylistIsRoutedThroughTheNamedGroup) {
    // With the music group silent, a gain above 0.5 shows that the playlist goes through SFX
    // instead.
    Mixer::SetParameter("MusicVolume", Mixer::Silence);
    LoadScene(R"(
        <Object template="init/Sound"><VolumeManager enabled="false"/></Object>
        <Object name="Radio"><PlaylistController playlist="Title"/><PlaylistAudioMixerSetter audioMixerName="SFX"/></Object>
        <Object name="Lost"><PlaylistAudioMixerSetter audioMixerName="Choir"/></Object>)");
    Wait(1);
    EXPECT_GT(Music::Gain(), 0.5f);
    EXPECT_TRUE(log.TakeError("AudioMixer not found: Choir"));
}

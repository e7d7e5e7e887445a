#include "engine/animation/particles/ParticleSystem.h"

#include "engine/render/Screen.h"
#include "support/EngineTest.h"

namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, AnEffectPlaysStopsAndLivesWithTheSystemsBelowIt) {
    LoadScene(R"(
        <Object name="Fire">
          <ParticleSystem sprites="particles/Dot" loop="true" rate="30" lifetime="0.2"/>
          <Object name="Smoke"><ParticleSystem sprites="particles/Puff" loop="true" rate="30" lifetime="2"/></Object>
        </Object>)");
    ParticleSystem& fire = Find<ParticleSystem>("Fire");
    Wait(1);
    EXPECT_FALSE(fire.IsAlive());

    fire.Play();
    Wait(1);
    fire.Stop();
    Wait(1);
    EXPECT_EQ(fire.ParticleCount(), 0);
    EXPECT_TRUE(fire.IsAlive());
    Wait(1.1f);
    EXPECT_FALSE(fire.IsAlive());

    fire.Play();
    Wait(1);
    Find("Fire").SetActive(false);
    Find("Fire").SetActive(true);
    EXPECT_FALSE(fire.IsAlive());
}

TEST_F(ParticleSystemTest, IsSeenInTheWorldAndInTheUiWhereOnlyRealTimeParticlesOutrunAPause) {
    LoadScene(R"(
        <Object name="Main Camera"><Camera background="#000000"/></Object>
        <Object name="World" position="-480 0">
          <ParticleSystem sprites="particles/Dot" playOnEnable="true" burst="1" size="100" colors="#ff0000"/>
          <ParticleRenderer/>
        </Object>
        <Object name="Canvas">
          <Canvas/>
          <Object name="Ui" position="480 0">
            <ParticleSystem sprites="particles/Dot" playOnEnable="true" realTime="true" burst="1" size="100"/>
            <ParticleGraphic color="#00ff00"/>
          </Object>
        </Object>)");
    Step();
    const Bitmap playing = Screen::Capture();
    const Int2 left = playing.size * Int2(1, 2) / 4;
    const Int2 right = playing.size * Int2(3, 2) / 4;
    EXPECT_EQ(ToColor(playing.At(left.x, left.y)), Color::Rgb(0xff0000));
    EXPECT_EQ(ToColor(playing.At(right.x, right.y)), Color::Rgb(0x00ff00));

    Time::SetScale(0);
    Wait(2);
    const Bitmap paused = Screen::Capture();
    EXPECT_EQ(ToColor(paused.At(left.x, left.y)), Color::Rgb(0xff0000));
    EXPECT_EQ(ToColor(paused.At(right.x, right.y)), Color::Black());
}

} // namespace

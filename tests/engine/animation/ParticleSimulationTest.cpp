#include "engine/animation/particles/ParticleSimulation.h"

#include <gtest/gtest.h>

namespace {

constexpr float Step = 1.0f / 64;

void Advance(ParticleSimulation& simulation, float seconds, const Affine& emitter = {}) {
    for (int step = 0; step < int(seconds / Step); ++step) {
        simulation.Advance(Step, emitter);
    }
}

TEST(ParticleSimulationTest, ARunEmitsForItsDurationAndLivesUntilTheLastParticleDies) {
    const ParticleSettings settings{.duration = 1, .delay = 0.5f, .burst = 5, .rate = 8, .lifetime = {2, 2}};
    ParticleSimulation simulation(settings);
    simulation.Play();
    Advance(simulation, 0.25f);
    EXPECT_EQ(simulation.Count(), 0);
    EXPECT_TRUE(simulation.IsAlive());

    Advance(simulation, 0.75f);
    simulation.Play();
    Advance(simulation, 1);
    EXPECT_EQ(simulation.Count(), 13);
    EXPECT_FALSE(simulation.IsEmitting());

    Advance(simulation, 1.25f);
    EXPECT_TRUE(simulation.IsAlive());
    Advance(simulation, 0.5f);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulationTest, ALoopBurstsEveryRunUpToItsCapacityUntilStopped) {
    const ParticleSettings settings{.duration = 1, .loop = true, .burst = 4, .capacity = 10, .lifetime = {5, 5}};
    ParticleSimulation simulation(settings);
    simulation.Play();
    Advance(simulation, 1.5f);
    EXPECT_EQ(simulation.Count(), 8);
    Advance(simulation, 2);
    simulation.Stop();
    EXPECT_EQ(simulation.Count(), 10);
    Advance(simulation, 5);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulationTest, ATrailIsSpreadEvenlyAlongTheWayAndStaysBehind) {
    const ParticleSettings settings{.ratePerDistance = 0.25f, .worldSpace = true};
    ParticleSimulation simulation(settings);
    simulation.Play();
    simulation.Advance(Step, Affine::From({100, 0}, 0, Vec2(2)));
    simulation.Advance(Step, Affine::From({132, 0}, 0, Vec2(2)));

    ASSERT_EQ(simulation.Count(), 4);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(simulation.Look(index, Affine::From({900, 900})).transform.origin, Vec2(108 + 8 * index, 0));
    }
}

TEST(ParticleSimulationTest, AParticleFliesFallsShrinksAndFadesWithItsObject) {
    const ParticleSettings settings{.lifetime = {2, 2},
                                    .speed = {10, 10},
                                    .direction = {0, 0},
                                    .gravity = {0, -8},
                                    .size = {20, 20},
                                    .sizeOverLife = {1, 0.5f, 0},
                                    .colors = {Color::Rgb(0xff0000)},
                                    .colorOverLife = {{{0, Color::White()}, {1, Color::White().WithAlpha(0)}}}};
    ParticleSimulation simulation(settings);
    simulation.Emit(1, {});
    Advance(simulation, 1);

    const ParticleLook look = simulation.Look(0, Affine::From({100, 0}));
    EXPECT_EQ(look.transform, Affine::From({110, -4}, 0, Vec2(10)));
    EXPECT_EQ(look.color, (Color{1, 0, 0, 0.5f}));
}

} // namespace

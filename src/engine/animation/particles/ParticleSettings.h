#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <string_view>
#include <vector>

/// Each particle draws its own value from between the two ends.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

/// "min max", or one number for both.
void ParseValue(std::string_view text, ParticleRange& range);

/// How a particle system emits, and how its particles move and look. Lengths are in the units of the system's
/// object, times in seconds and angles in degrees, counter-clockwise from the right.
struct ParticleSettings {
    /// How long one run emits.
    float duration = 1;
    bool loop = false;
    /// Before the first run.
    float delay = 0;
    /// Particles at the start of each run, each second, and for each unit that the object travels.
    int burst = 0;
    float rate = 0;
    float ratePerDistance = 0;
    /// No more are alive at once.
    int capacity = 200;

    /// The size of the box, around the object, in which particles are born.
    Vec2 area{0};
    /// Particles stay behind when the object moves, as a trail does. Otherwise they move with it.
    bool worldSpace = false;

    ParticleRange lifetime{1, 1};
    ParticleRange speed;
    ParticleRange direction{0, 360};
    Vec2 gravity{0};
    /// How quickly the air slows a particle: its speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    ParticleRange rotation;
    /// Degrees a second.
    ParticleRange spin;
    /// Turns a second about the particle's own horizontal axis, as confetti makes.
    ParticleRange flutter;

    /// The length of the sprite's longer side.
    ParticleRange size{32, 32};
    /// Factors on the size, spread evenly over the particle's life.
    std::vector<float> sizeOverLife;
    /// Each particle takes one of these.
    std::vector<Color> colors;
    Gradient colorOverLife;
};

#pragma once

#include "engine/audio/MixerLayout.h"

/// The levels of the mixer's groups, in decibels. Parameters hold the player's volumes and outlast a game reset;
/// the snapshot follows what is on screen, and a reset ends it.
class Mixer {
public:
    /// At this level and below, nothing is heard.
    static constexpr float Silence = -80;

    /// An unknown parameter is logged as an error.
    static void SetParameter(std::string_view name, float decibels);
    /// 0 until it is set.
    static float Parameter(std::string_view name);

    /// Moves from the present mix, even one that is still under way, to the snapshot's.
    static void TransitionTo(const Asset<MixerSnapshot>& snapshot, float seconds);
    /// The snapshot last moved to; null at first.
    static Asset<MixerSnapshot> Snapshot();

    static float Level(const MixerGroup& group);
    /// The level as a factor; 1 for no group.
    static float Gain(const MixerGroup* group);
};

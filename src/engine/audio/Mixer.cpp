/*
 * Adds up a group's decibels from its parameter, the present transition and its parents, and turns
 * the sum into a gain. The transition is worked out from the real clock at each query, so nothing
 * has to advance it.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace {

template <class Levels, class Name>
float LevelIn(const Levels& levels, const Name& name) {
    const auto found = levels.find(name);
    return found == levels.end() ? 0 : found->second;
}

struct Transition {
    float LevelOf(const std::string& group) const {
        // A length of zero counts as finished at once, which also avoids the division.
        const float progress = seconds > 0 ? Time::RealSecondsSince(start) / seconds : 1;
        return to ? Lerp(LevelIn(from, group), LevelIn(to->levels, group), progress) : 0;
    }

    std::map<std::string, float> from;
    Asset<MixerSnapshot> to;
    Time::Ticks start = 0;
    float seconds = 0;
};

UntilQuit<std::map<std::string, float, std::less<>>> parameters;
UntilReset<Transition> transition;

} // namespace

void Mixer::SetParameter(std::string_view name, float decibels) {
    const auto exposesIt = [name](const auto& group) { return group.second->parameter == name; };
    // Groups without a parameter look up the empty name, so a value stored under it would shift
    // them all.
    if (name.empty() || std::ranges::none_of(MixerLayout::Current()->groups, exposesIt)) {
        Log::Error("The mixer has no parameter \"{}\"", name);
        return;
    }
    (*parameters)[std::string(name)] = decibels;
}

float Mixer::Parameter(std::string_view name) {
    return LevelIn(*parameters, name);
}

void Mixer::TransitionTo(const Asset<MixerSnapshot>& snapshot, float seconds) {
    // Sampled before the transition is overwritten, because LevelOf still reads the old one.
    std::map<std::string, float> present;
    const Asset<MixerLayout> layout = MixerLayout::Current();
    for (const auto& [name, group] : layout->groups) {
        present[name] = transition->LevelOf(name);
    }
    *transition = {std::move(present), snapshot, Time::RealNowTicks(), seconds};
}

Asset<MixerSnapshot> Mixer::Snapshot() {
    return transition->to;
}

float Mixer::Level(const MixerGroup& group) {
    // With a parameter of -6, a snapshot level of -4 and a parent at -10 this is -20, which Gain
    // turns into 0.1.
    return Parameter(group.parameter) + transition->LevelOf(group.name) + (group.parent ? Level(*group.parent) : 0);
}

float Mixer::Gain(const MixerGroup* group) {
    const float level = group ? Level(*group) : 0;
    return level <= Silence ? 0 : std::pow(10.0f, level / 20);
}

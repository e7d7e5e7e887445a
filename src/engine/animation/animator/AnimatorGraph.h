#pragma once

#include "engine/animation/animator/AnimationTrack.h"
#include "engine/assets/Assets.h"

/// What an `Animator` plays, from animators/NAME.xml: states that each hold a clip, parameters, and the transitions
/// that those allow. docs/content.md has the format. States and parameters are referred to by their index.
struct AnimatorGraph {
    struct Parameter {
        enum class Kind { Trigger, Bool, Int };

        std::string name;
        Kind kind = Kind::Trigger;
        int initial = 0;
    };

    struct Condition {
        int parameter = 0;
        int value = 1;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        /// Waits for the clip's end, or for the end of a round if it loops.
        bool atEnd = false;
    };

    struct ClipEvent {
        float time = 0;
        std::string handler;
        std::string argument;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loops = false;
        std::vector<AnimationTrack> tracks;
        std::vector<ClipEvent> events;
        std::vector<Transition> transitions;
    };

    static Asset<AnimatorGraph> Load(std::string_view name);

    std::optional<int> FindState(std::string_view wanted) const;
    std::optional<int> FindParameter(std::string_view wanted) const;

    std::vector<Parameter> parameters;
    /// An animator begins in the first.
    std::vector<State> states;
    /// Open from every state, and tried before a state's own.
    std::vector<Transition> transitions;
};

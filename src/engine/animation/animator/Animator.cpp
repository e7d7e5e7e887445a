/*
 * Plays the states of an AnimatorGraph on the tree below its object. UpdateAll advances each
 * running animator: it may take a transition, moves the time on, poses the tracks, fires the clip
 * events passed, and may take another transition if the clip or round ended. Posing and events can
 * run outside code that plays another state, swaps the graph or resets the animator. Enter and
 * Reset therefore raise _entries, and the steps compare it with the count they began with to stop
 * working on a state that is no longer current.
 */
#include "engine/animation/animator/Animator.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(Animator);

namespace {

bool IsTrigger(const AnimatorGraph& graph, const AnimatorGraph::Condition& condition) {
    return graph.parameters[condition.parameter].kind == AnimatorGraph::Parameter::Kind::Trigger;
}

} // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("graph", &Animator::_graph);
    schema.Field("speed", &Animator::_speed);
    schema.Handler("SetTrigger", &Animator::SetTrigger);
}

void Animator::Validate() const {
    for (std::size_t i = 0; _graph && i < _graph->states.size(); ++i) {
        for (const AnimationTrack& track : _graph->states[i].tracks) {
            // The target is thrown away; binding serves only to raise ContentError for a track
            // whose object or component is absent.
            track.Bind(GetObject());
        }
    }
}

void Animator::OnEnable() {
    _running.Add(this);
    Pose();
}

void Animator::OnDisable() {
    _running.Remove(this);
    // If just the component was disabled, the pose and the state stay as they are. If the object
    // itself has become inactive, the fields are restored and the next enabling begins at state 0.
    if (!GetObject().IsActiveInTree()) {
        Reset();
    }
}

void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    // Must come before the graph is replaced, because the old targets are restored through the old
    // graph's tracks.
    Reset();
    _graph = std::move(graph);
    Pose();
}

void Animator::Bind() {
    // All states are bound together, before any of them writes, so that each rest value is free of
    // this animator's changes. Filling a local list keeps _targets empty if a track throws, and
    // empty is how Pose knows that it still has to bind.
    std::vector<std::vector<AnimationTrack::Target>> targets;
    for (const AnimatorGraph::State& state : _graph->states) {
        targets.emplace_back();
        for (const AnimationTrack& track : state.tracks) {
            targets.back().push_back(track.Bind(GetObject()));
        }
    }
    _targets = std::move(targets);
}

void Animator::Reset() {
    for (std::size_t state = 0; state < _targets.size(); ++state) {
        for (std::size_t track = 0; track < _targets[state].size(); ++track) {
            _graph->states[state].tracks[track].Restore(_targets[state][track]);
        }
    }
    _targets.clear();
    _values.clear();
    _state = 0;
    _time = 0;
    _justEntered = true;
    ++_entries;
}

std::optional<int> Animator::ParameterNamed(std::string_view name) const {
    const std::optional<int> parameter = _graph ? _graph->FindParameter(name) : std::nullopt;
    if (!parameter) {
        Log::Error("The animator of \"{}\" has no parameter \"{}\"", GetObject().Path(), name);
    }
    return parameter;
}

int Animator::ValueOf(int parameter) const {
    return _values.empty() ? _graph->parameters[parameter].initial : _values[parameter];
}

int Animator::GetInt(std::string_view name) const {
    const std::optional<int> parameter = ParameterNamed(name);
    return parameter ? ValueOf(*parameter) : 0;
}

void Animator::SetInt(std::string_view name, int value) {
    if (const std::optional<int> parameter = ParameterNamed(name)) {
        // The values are first filled in here, on the first write; until then ValueOf answers with
        // the graph's initial ones.
        while (_values.size() < _graph->parameters.size()) {
            _values.push_back(_graph->parameters[_values.size()].initial);
        }
        _values[*parameter] = value;
    }
}

void Animator::Play(std::string_view state, float progress) {
    if (const std::optional<int> index = _graph ? _graph->FindState(state) : std::nullopt) {
        // A progress of 0.5 in a clip of 2 seconds starts at 1 second; a negative one starts at 0.
        Enter(*index, std::max(progress, 0.0f) * _graph->states[*index].length);
    } else {
        Log::Error("The animator of \"{}\" has no state \"{}\"", GetObject().Path(), state);
    }
}

float Animator::Progress() const {
    // The time of a looping state is not wrapped, so the result can pass 1: 5 seconds into a loop
    // of 2 seconds gives 2.5.
    return _graph && Current().length > 0 ? static_cast<float>(_time / Current().length) : 1;
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const std::optional<int> index = _graph ? _graph->FindState(state) : std::nullopt;
    return index ? std::optional(_graph->states[*index].length) : std::nullopt;
}

void Animator::UpdateAll() {
    _running.ForEach(
        [](Animator& animator) { Guarded("an animator", [&] { animator.Advance(Time::Delta() * animator._speed); }); });
}

void Animator::Advance(float seconds) {
    if (!_graph) {
        return;
    }
    // A state just entered is not yet treated as ended, however short it is, so that it gets one
    // advance in which its events can fire.
    TakeTransition(IsDone() && !_justEntered);
    if (!IsActiveAndEnabled() || (IsDone() && !_justEntered)) {
        return;
    }

    const unsigned entries = _entries;
    const double length = Current().length;
    const double from = _time;
    _time = Current().loops ? from + seconds : std::min(from + seconds, length);
    // In a loop of 2 seconds, going from 1.9 to 2.1 raises the number of whole rounds from 0 to 1,
    // so a round has ended.
    const bool roundEnded = Current().loops ? std::floor(_time / length) > std::floor(from / length) : IsDone();
    Pose();
    if (entries == _entries) {
        FireEvents(from, _time);
    }
    if (entries == _entries && roundEnded) {
        // Taken in the same frame, so a finished clip need not wait for the next one. The new
        // state starts at 0, and time left over is dropped.
        TakeTransition(true);
    }
}

void Animator::TakeTransition(bool clipEnded) {
    // Transitions from any state come before the current state's own, and within each list the
    // first that is allowed wins.
    for (const auto* transitions : {&_graph->transitions, &Current().transitions}) {
        for (const AnimatorGraph::Transition& transition : *transitions) {
            if (Allows(transition, clipEnded, transitions == &_graph->transitions)) {
                UseTriggers(transition);
                // Entering poses the new state and may run hooks that replace the graph, so the
                // loops must be left at once.
                Enter(transition.to, 0);
                return;
            }
        }
    }
}

bool Animator::Allows(const AnimatorGraph::Transition& transition, bool clipEnded, bool fromAnyState) const {
    const auto holds = [this](const auto& condition) { return ValueOf(condition.parameter) == condition.value; };
    const auto isTrigger = [this](const auto& condition) { return IsTrigger(*_graph, condition); };
    // A flag that stays set must not restart the state that it leads to in every frame.
    const bool wouldRestart =
        fromAnyState && transition.to == _state && std::ranges::none_of(transition.conditions, isTrigger);
    // Without conditions all_of holds, so such a transition depends only on the clip's end, if it
    // asks for that, and on not restarting its own state.
    return (clipEnded || !transition.atEnd) && !wouldRestart && std::ranges::all_of(transition.conditions, holds);
}

void Animator::UseTriggers(const AnimatorGraph::Transition& transition) {
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
        if (IsTrigger(*_graph, condition)) {
            ResetTrigger(_graph->parameters[condition.parameter].name);
        }
    }
}

void Animator::Enter(int state, double time) {
    _state = state;
    _time = time;
    _justEntered = true;
    ++_entries;
    if (!_targets.empty()) {
        for (AnimationTrack::Target& target : _targets[state]) {
            // Makes each jumping track set its value again, even if the same key was current on
            // the last visit. Blended fields that the new state does not animate keep what the
            // previous state gave them.
            target.key = -1;
        }
    }
    Pose();
}

void Animator::Pose() {
    if (!_graph || !IsActiveAndEnabled()) {
        return;
    }
    if (_targets.empty()) {
        Bind();
    }
    const AnimatorGraph::State& state = Current();
    // Wraps the running time into one round: 5 seconds in a loop of 2 seconds is posed at 1.
    const auto time = static_cast<float>(state.loops ? std::fmod(_time, state.length) : _time);
    // A track that switches an object on or off runs hooks, and those may change anything.
    for (std::size_t i = 0, entries = _entries; entries == _entries && i < state.tracks.size(); ++i) {
        state.tracks[i].Apply(_targets[_state][i], time);
    }
}

void Animator::FireEvents(double from, double to) {
    // A handler may call SetGraph, so this function holds on to the graph whose events it is
    // walking.
    const Asset<AnimatorGraph> keepAlive = _graph;
    const AnimatorGraph::State& state = Current();
    const bool includeFrom = std::exchange(_justEntered, false);
    const unsigned entries = _entries;

    // For a loop of 2 seconds going from 3.5 to 4.5, the first round starts at 2 and the second at
    // 4. An event at 0.25 is not due at 2.25 but is due at 4.25. A long step visits every round
    // that it crosses.
    double roundStart = state.loops ? std::floor(from / state.length) * state.length : 0;
    do {
        for (const AnimatorGraph::ClipEvent& event : state.events) {
            const double time = roundStart + event.time;
            // The start is left out because the previous step already covered it. Just after
            // entering there was no such step, and an event at the very start would otherwise be
            // lost.
            const bool isDue = (time > from || (includeFrom && time == from)) && time <= to;
            // Once a handler has caused another state to be entered, the remaining events of this
            // one no longer fire.
            if (isDue && entries == _entries && !GetObject().CallHandler(event.handler, event.argument)) {
                Log::Error("Nothing on \"{}\" has the handler {}", GetObject().Path(), event.handler);
            }
        }
        roundStart += state.length;
    } while (state.loops && roundStart <= to);
}

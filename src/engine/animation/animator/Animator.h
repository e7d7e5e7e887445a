#pragma once

#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/core/Roster.h"

/// Plays an `AnimatorGraph` on its object and those below, in game time. Clip events call the declared handlers of
/// that name on the same object. A field keeps its last value when the next state has no track for it.
///
/// Disabling the component pauses it; deactivating the object resets its state, its parameters and the blended
/// fields. Naming a state or a parameter that the graph lacks is logged as an error.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// Begins afresh with another graph.
    void SetGraph(Asset<AnimatorGraph> graph);

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetInt(name, 1); }
    void ResetTrigger(std::string_view name) { SetInt(name, 0); }
    void SetBool(std::string_view name, bool value) { SetInt(name, value); }
    bool GetBool(std::string_view name) const { return GetInt(name) != 0; }
    void SetInt(std::string_view name, int value);
    int GetInt(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return _graph && _graph->FindParameter(name); }

    /// Enters the state at once, at this share of its clip.
    void Play(std::string_view state, float progress = 0);
    bool IsInState(std::string_view state) const { return _graph && Current().name == state; }
    /// The share of the current clip that has played; a loop counts its rounds past 1.
    float Progress() const;
    /// Whether a clip that does not loop has ended and nothing has followed. A routine can `co_await` the animator.
    bool IsDone() const { return !_graph || (!Current().loops && _time >= Current().length); }
    /// In seconds; none when there is no such state.
    std::optional<float> ClipLength(std::string_view state) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

    void OnEnable() override;
    void OnDisable() override;
    void Validate() const override;

    /// For the engine's loop.
    static void UpdateAll();

private:
    const AnimatorGraph::State& Current() const { return _graph->states[_state]; }
    std::optional<int> ParameterNamed(std::string_view name) const;
    int ValueOf(int parameter) const;

    void Bind();
    void Reset();
    void Advance(float seconds);
    void TakeTransition(bool clipEnded);
    bool Allows(const AnimatorGraph::Transition& transition, bool clipEnded, bool fromAnyState) const;
    void UseTriggers(const AnimatorGraph::Transition& transition);
    void Enter(int state, double time);
    void Pose();
    void FireEvents(double from, double to);

    static inline Roster<Animator> _running;

    Asset<AnimatorGraph> _graph;
    float _speed = 1;

    /// By state and track; empty until it first runs.
    std::vector<std::vector<AnimationTrack::Target>> _targets;
    /// Empty while every parameter has its initial value.
    std::vector<int> _values;
    int _state = 0;
    double _time = 0;
    /// Whether events at the very moment of entry are still due.
    bool _justEntered = true;
    /// Grows with every entry and reset, which tells that a handler has taken over.
    unsigned _entries = 0;
};

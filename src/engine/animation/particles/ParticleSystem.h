#pragma once

#include "engine/animation/particles/ParticleSimulation.h"
#include "engine/assets/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

#include <vector>

/// Emits particles from its object. A `ParticleRenderer` beside it shows them in the world, a `ParticleGraphic` in the
/// UI. The systems on the active objects below it are part of the same effect: they play, stop and live with it.
/// Disabling a system stops it and removes its particles.
class ParticleSystem final : public Component {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts emitting; a system that is emitting already goes on undisturbed.
    void Play();
    /// Stops emitting. The particles live out their lives.
    void Stop();
    /// Whether the effect is emitting or still has particles.
    bool IsAlive() const;

    // These concern this system alone.
    bool IsEmitting() const { return _simulation.IsEmitting(); }
    int ParticleCount() const { return _simulation.Count(); }
    /// Adds particles at once, whether or not it is playing.
    void Emit(int count) { _simulation.Emit(count, GetObject().LocalToWorld()); }
    /// How many seconds one run emits.
    void SetDuration(float seconds) { _settings.duration = seconds; }

    // For the components that show it.
    /// Throws unless the component's object has a particle system.
    static void RequireBeside(const Component& component);
    /// Changes the list's transform.
    void Draw(DrawList& list, const Affine& toWorld, Color tint) const;

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Validate() const override;

private:
    template <class Test>
    bool AnyInEffect(Test test) const;

    ParticleSettings _settings;
    /// Each particle takes one of these.
    std::vector<Asset<Sprite>> _sprites;
    Blend _blend = Blend::Normal;
    bool _playOnEnable = false;
    /// Goes on while the game is paused, as in a menu.
    bool _realTime = false;
    ParticleSimulation _simulation{_settings};
};

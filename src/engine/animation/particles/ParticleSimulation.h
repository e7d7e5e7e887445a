#pragma once

#include "engine/animation/particles/ParticleSettings.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <optional>
#include <vector>

/// How one particle is to be drawn.
struct ParticleLook {
    /// Takes a square of side 1 around the origin to the particle's place in the world.
    Affine transform;
    Color color;
    /// A random number that stays with the particle, for choosing its sprite.
    std::uint32_t variety = 0;
};

/// Emits, moves and ages particles, knowing nothing of scenes or drawing. It allocates only when it first emits.
/// `emitter` is always the transformation from the emitting object to the world.
class ParticleSimulation {
public:
    /// The settings must outlive the simulation, and may change while it runs.
    explicit ParticleSimulation(const ParticleSettings& settings) : _settings(settings) {}

    /// Starts a run, unless one is under way. Particles of an earlier run live on.
    void Play();
    /// Ends the emission. The particles live out their lives.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    /// Adds particles at once, whether or not a run is under way.
    void Emit(int count, const Affine& emitter);
    void Advance(float seconds, const Affine& emitter);

    bool IsEmitting() const { return _isEmitting; }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    int Count() const { return int(_particles.size()); }
    /// Oldest first.
    ParticleLook Look(int index, const Affine& emitter) const;

private:
    struct Particle {
        /// The emitter as it was at the particle's birth: the frame in which a world-space particle moves.
        Affine birthplace;
        Vec2 position;
        Vec2 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutter;
        Color color;
        std::uint32_t variety;
    };

    void Move(Particle& particle, float seconds) const;
    void RunEmission(float seconds, const Affine& emitter);
    void EmitAlongPath(float seconds, const Affine& emitter);
    Particle* Spawn(const Affine& emitter);
    float Draw(ParticleRange range) { return _random.Range(range.min, range.max); }

    const ParticleSettings& _settings;
    std::vector<Particle> _particles;
    Random _random;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    /// Into the current run; negative during the delay.
    float _time = 0;
    /// The part of a particle that the rates have earned but not yet emitted.
    float _owed = 0;
    /// Where the emitter was in the run's previous step.
    std::optional<Vec2> _lastOrigin;
};

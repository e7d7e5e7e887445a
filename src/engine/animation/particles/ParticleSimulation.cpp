/*
 * Runs the life of particles from birth to removal. Each step moves and ages the living, drops the
 * expired and only then emits, so newborns move just for the part of the step that follows their
 * birth. Bursts, direct emission and the rates all create particles through `Spawn`, which
 * enforces the capacity.
 */
#include "engine/animation/particles/ParticleSimulation.h"

namespace {

// With keys 1, 2, 0 and progress 0.75 the position is 1.5, halfway from 2 to 0, which gives 1. At
// progress 1 the upper index is held at the last key.
float Sample(std::span<const float> keys, float progress) {
    if (keys.empty()) {
        return 1;
    }
    const float position = Clamp01(progress) * float(keys.size() - 1);
    const auto before = std::size_t(position);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], position - float(before));
}

} // namespace

void ParticleSimulation::Play() {
    if (_isEmitting) {
        return;
    }
    _isEmitting = true;
    _isBurstDue = true;
    _time = -_settings.delay;
    _owed = 0;
    // Forgetting the origin keeps the way travelled between two runs from earning particles.
    _lastOrigin.reset();
}

void ParticleSimulation::Emit(int count, const Affine& emitter) {
    // Once the system is full, the rest of the count is dropped.
    while (count > 0 && Spawn(emitter)) {
        --count;
    }
}

void ParticleSimulation::Advance(float seconds, const Affine& emitter) {
    for (Particle& particle : _particles) {
        Move(particle, seconds);
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting) {
        RunEmission(seconds, emitter);
        _lastOrigin = emitter.origin;
    }
}

ParticleLook ParticleSimulation::Look(int index, const Affine& emitter) const {
    const Particle& particle = _particles[std::size_t(index)];
    const float progress = particle.age / particle.lifetime;
    const float size = particle.size * Sample(_settings.sizeOverLife, progress);
    // Narrows the height as if the particle turned: at one turn a second it is flat at age 0.25
    // and upside down at 0.5.
    const float tilt = std::cos(2 * Pi * particle.flutter * particle.age);
    const Affine local = Affine::From(particle.position, particle.rotation, {size, size * tilt});
    return {.transform = (_settings.worldSpace ? particle.birthplace : emitter) * local,
            .color = particle.color * _settings.colorOverLife.Evaluate(progress),
            .variety = particle.variety};
}

void ParticleSimulation::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    // Dividing keeps strong drag from reversing the motion: drag 10 over 0.2 seconds divides by 3,
    // where multiplying by 1 - 2 would flip the sign.
    particle.velocity = (before + _settings.gravity * seconds) / (1 + _settings.drag * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSimulation::RunEmission(float seconds, const Affine& emitter) {
    // Leaves out the delay: from -0.1, a step of 0.25 emits for only 0.15 seconds.
    const float start = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) {
        return;
    }
    if (std::exchange(_isBurstDue, false)) {
        Emit(_settings.burst, emitter);
    }
    const float end = _settings.loop ? _time : std::min(_time, _settings.duration);
    EmitAlongPath(std::max(end - start, 0.0f), emitter);

    if (_time >= _settings.duration) {
        // A loop carries the surplus over, so 1.25 in a run of 1 becomes 0.25. The burst of the
        // new run follows in the next step.
        _time = _settings.duration > 0 ? std::fmod(_time, _settings.duration) : 0;
        _isEmitting = _settings.loop;
        _isBurstDue = true;
    }
}

/// Spreads the step's particles over its time and over the way that the emitter went, so a fast trail has no gaps.
void ParticleSimulation::EmitAlongPath(float seconds, const Affine& emitter) {
    const Vec2 from = _lastOrigin.value_or(emitter.origin);
    // Measured in the object's own units: at scale 2, a way of 10 in the world counts as 5.
    const float distance = glm::length(emitter.Inverse().Direction(emitter.origin - from));
    const float earned =
        std::min(_settings.rate * seconds + _settings.ratePerDistance * distance, float(_settings.capacity));
    for (_owed += earned; _owed >= 1; --_owed) {
        // The share of the step left after this birth. If 2.5 are earned and nothing was owed, the
        // births have 0.6 and 0.2 of the step left, and 0.5 stays owed.
        const float sinceBirth = (_owed - 1) / earned;
        if (Particle* particle = Spawn({emitter.x, emitter.y, Lerp(emitter.origin, from, sinceBirth)})) {
            Move(*particle, seconds * sinceBirth);
        }
    }
}

ParticleSimulation::Particle* ParticleSimulation::Spawn(const Affine& emitter) {
    if (Count() >= _settings.capacity) {
        return nullptr;
    }
    _particles.reserve(std::size_t(_settings.capacity));
    const float direction = ToRadians(Draw(_settings.direction));
    const int colorCount = int(_settings.colors.size());
    _particles.push_back({
        .birthplace = emitter,
        .position = _settings.area * Vec2{_random.Value() - 0.5f, _random.Value() - 0.5f},
        .velocity = Vec2(std::cos(direction), std::sin(direction)) * Draw(_settings.speed),
        .age = 0,
        .lifetime = std::max(Draw(_settings.lifetime), std::numeric_limits<float>::min()),
        .size = Draw(_settings.size),
        .rotation = Draw(_settings.rotation),
        .spin = Draw(_settings.spin),
        .flutter = Draw(_settings.flutter),
        .color = colorCount > 0 ? _settings.colors[std::size_t(_random.Range(0, colorCount))] : Color::White(),
        .variety = std::uint32_t(_random.Bits()),
    });
    return &_particles.back();
}

#include "engine/animation/particles/ParticleSimulation.h"

namespace {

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
    _time = -settings.delay;
    _owed = 0;
    _lastOrigin.reset();
}

void ParticleSimulation::Emit(int count, const Affine& emitter) {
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
    const float size = particle.size * Sample(settings.sizeOverLife, progress);
    const float tilt = std::cos(2 * Pi * particle.flutter * particle.age);
    const Affine local = Affine::From(particle.position, particle.rotation, {size, size * tilt});
    return {.transform = (settings.worldSpace ? particle.birthplace : emitter) * local,
            .color = particle.color * settings.colorOverLife.Evaluate(progress),
            .variety = particle.variety};
}

void ParticleSimulation::Move(Particle& particle, float seconds) const {
    const Vec2 before = particle.velocity;
    particle.velocity = (before + settings.gravity * seconds) / (1 + settings.drag * seconds);
    particle.position += (before + particle.velocity) * (seconds / 2);
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSimulation::RunEmission(float seconds, const Affine& emitter) {
    const float start = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) {
        return;
    }
    if (std::exchange(_isBurstDue, false)) {
        Emit(settings.burst, emitter);
    }
    const float end = settings.loop ? _time : std::min(_time, settings.duration);
    EmitAlongPath(std::max(end - start, 0.0f), emitter);

    if (_time >= settings.duration) {
        _time = settings.duration > 0 ? std::fmod(_time, settings.duration) : 0;
        _isEmitting = settings.loop;
        _isBurstDue = true;
    }
}

/// Spreads the step's particles over its time and over the way that the emitter went, so a fast trail has no gaps.
void ParticleSimulation::EmitAlongPath(float seconds, const Affine& emitter) {
    const Vec2 from = _lastOrigin.value_or(emitter.origin);
    const float distance = glm::length(emitter.Inverse().Direction(emitter.origin - from));
    const float earned =
        std::min(settings.rate * seconds + settings.ratePerDistance * distance, float(settings.capacity));
    for (_owed += earned; _owed >= 1; --_owed) {
        const float sinceBirth = (_owed - 1) / earned;
        if (Particle* particle = Spawn({emitter.x, emitter.y, Lerp(emitter.origin, from, sinceBirth)})) {
            Move(*particle, seconds * sinceBirth);
        }
    }
}

ParticleSimulation::Particle* ParticleSimulation::Spawn(const Affine& emitter) {
    if (Count() >= settings.capacity) {
        return nullptr;
    }
    _particles.reserve(std::size_t(settings.capacity));
    const float direction = ToRadians(Draw(settings.direction));
    const int colorCount = int(settings.colors.size());
    _particles.push_back({
        .birthplace = emitter,
        .position = settings.area * Vec2{_random.Value() - 0.5f, _random.Value() - 0.5f},
        .velocity = Vec2(std::cos(direction), std::sin(direction)) * Draw(settings.speed),
        .age = 0,
        .lifetime = std::max(Draw(settings.lifetime), std::numeric_limits<float>::min()),
        .size = Draw(settings.size),
        .rotation = Draw(settings.rotation),
        .spin = Draw(settings.spin),
        .flutter = Draw(settings.flutter),
        .color = colorCount > 0 ? settings.colors[std::size_t(_random.Range(0, colorCount))] : Color::White(),
        .variety = std::uint32_t(_random.Bits()),
    });
    return &_particles.back();
}

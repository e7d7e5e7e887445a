/*
 * Connects a particle simulation to a scene object: it describes the settings, advances the
 * simulation in the late update and draws its particles as sprites. Play, stop and the question
 * whether the effect lives go through one search over this object and those below, while drawing,
 * advancing and disabling concern this system alone.
 */
#include "engine/animation/particles/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Required("sprites", &ParticleSystem::_sprites);
    schema.Field("blend", &ParticleSystem::_blend);
    schema.Field("playOnEnable", &ParticleSystem::_playOnEnable);
    schema.Field("realTime", &ParticleSystem::_realTime);

    // Reaches through `_settings`, so the nested settings are declared by name beside the
    // component's own fields. A setting without a line here is not part of the schema.
    const auto setting = [&](std::string_view name, auto member) {
        schema.Field(name, &ParticleSystem::_settings, member);
    };
    setting("duration", &ParticleSettings::duration);
    setting("loop", &ParticleSettings::loop);
    setting("delay", &ParticleSettings::delay);
    setting("burst", &ParticleSettings::burst);
    setting("rate", &ParticleSettings::rate);
    setting("ratePerDistance", &ParticleSettings::ratePerDistance);
    setting("capacity", &ParticleSettings::capacity);
    setting("area", &ParticleSettings::area);
    setting("worldSpace", &ParticleSettings::worldSpace);
    setting("lifetime", &ParticleSettings::lifetime);
    setting("speed", &ParticleSettings::speed);
    setting("direction", &ParticleSettings::direction);
    setting("gravity", &ParticleSettings::gravity);
    setting("drag", &ParticleSettings::drag);
    setting("rotation", &ParticleSettings::rotation);
    setting("spin", &ParticleSettings::spin);
    setting("flutter", &ParticleSettings::flutter);
    setting("size", &ParticleSettings::size);
    setting("sizeOverLife", &ParticleSettings::sizeOverLife);
    setting("colors", &ParticleSettings::colors);
    setting("colorOverLife", &ParticleSettings::colorOverLife);

    schema.Handler("Play", &ParticleSystem::Play);
    schema.Handler("Stop", &ParticleSystem::Stop);
}

/// Tries this system and the enabled ones below it, until one passes.
template <class Test>
bool ParticleSystem::AnyInEffect(Test test) const {
    return bool(GetObject().Search(Include::Active, [&](const Object& object) {
        const Ref<ParticleSystem> system = object.GetComponent<ParticleSystem>();
        // The test receives a simulation that it may change, even though this method is const;
        // `Play` and `Stop` rely on that.
        return system && system->IsEnabled() && test(system->_simulation);
    }));
}

void ParticleSystem::Play() {
    AnyInEffect([](ParticleSimulation& simulation) {
        simulation.Play();
        // Returning false keeps the search going, so that every system in the effect is reached.
        return false;
    });
}

void ParticleSystem::Stop() {
    AnyInEffect([](ParticleSimulation& simulation) {
        simulation.Stop();
        return false;
    });
}

bool ParticleSystem::IsAlive() const {
    // Ends at the first system that is still alive.
    return AnyInEffect([](const ParticleSimulation& simulation) { return simulation.IsAlive(); });
}

void ParticleSystem::RequireBeside(const Component& component) {
    if (!component.GetComponent<ParticleSystem>()) {
        throw std::invalid_argument("its object needs a ParticleSystem");
    }
}

void ParticleSystem::Draw(DrawList& list, const Affine& toWorld, Color tint) const {
    // The test for sprites also guards the remainder below against a division by zero.
    for (int index = 0; index < _simulation.Count() && !_sprites.empty(); ++index) {
        const ParticleLook look = _simulation.Look(index, toWorld);
        // The number stays with the particle, so it keeps its sprite from frame to frame: 7 with
        // three sprites always picks index 1.
        const Sprite& sprite = *_sprites[look.variety % _sprites.size()];
        // Scales the longer side to 1, so 64 by 32 becomes 1 by 0.5 and the particle's size sets
        // the longer side.
        const Vec2 size = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
        list.SetTransform(look.transform);
        // Places the pivot at the origin, about which the particle turns: a centred pivot makes a
        // side of 1 run from -0.5 to 0.5.
        list.AddSprite(sprite, {-sprite.Pivot() * size, (1.0f - sprite.Pivot()) * size}, look.color * tint, _blend);
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnEnable) {
        // Starts the systems below as well, not just this one.
        Play();
    }
}

void ParticleSystem::OnLateUpdate() {
    if (_simulation.IsAlive()) {
        _simulation.Advance(_realTime ? Time::RealDelta() : Time::Delta(), GetObject().LocalToWorld());
    }
}

void ParticleSystem::OnDisable() {
    // Works on the simulation directly, because the component's own `Stop` would also stop the
    // systems below. Clearing alone would leave the emission running.
    _simulation.Stop();
    _simulation.Clear();
}

void ParticleSystem::Validate() const {
    if (_sprites.empty() || std::ranges::count(_sprites, nullptr) > 0) {
        throw std::invalid_argument("particles need sprites");
    }
    // Checking the lower end of the lifetime is enough, as a range read from text has its ends in
    // order.
    if (_settings.duration <= 0 || _settings.lifetime.min <= 0 || _settings.capacity <= 0) {
        throw std::invalid_argument("duration, lifetime and capacity must be above 0");
    }
    // A negative drag could bring the divisor in the simulation's movement to zero, as -10 does
    // with a step of 0.1 seconds.
    if (_settings.rate < 0 || _settings.ratePerDistance < 0 || _settings.drag < 0) {
        throw std::invalid_argument("rates and drag must not be negative");
    }
}

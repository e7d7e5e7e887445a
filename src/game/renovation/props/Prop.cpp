#include "game/renovation/props/Prop.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"

REGISTER_COMPONENT(PropEffectController);
REGISTER_COMPONENT(Prop);

namespace {

constexpr std::string_view PlayParameter = "Play";

} // namespace

void PropEffectController::Describe(Schema<PropEffectController>& schema) {
    schema.Field("particleSystem", &PropEffectController::_particleSystem);
    schema.Field("animator", &PropEffectController::_animator);
}

void PropEffectController::PlayEffect() {
    if (_particleSystem) {
        _particleSystem->Play();
    }
    if (_animator) {
        _animator->SetBool(PlayParameter, true);
    }
}

void PropEffectController::StopEffect() {
    if (_particleSystem) {
        _particleSystem->Stop();
    }
    if (_animator) {
        _animator->SetBool(PlayParameter, false);
    }
}

void Prop::Describe(Schema<Prop>& schema) {
    schema.Required("groundPivot", &Prop::_groundPivot);
    schema.Field("overrideSortingLayer", &Prop::_overrideSortingLayer);
    schema.Field("overrideSortingOrder", &Prop::_overrideSortingOrder);
    schema.Field("propType", &Prop::_propType);
    schema.Field("sprite", &Prop::_sprite);
    schema.Field("ready", &Prop::_ready);
    schema.Field("effectController", &Prop::_effectController);
    schema.Field("collider2D", &Prop::_collider2D);
    schema.Field("propTime", &Prop::_propTime);
}

Vec2 Prop::Offset() const {
    return _groundPivot ? Vec2(_groundPivot->LocalPosition()) : Vec2(0);
}

void Prop::AttachToSpot(Object& spot, Ref<::Habitat> habitat) {
    _transformSpot = spot;
    _habitat = habitat;
    GetObject().SetParent(spot, Keep::Local);
    GetObject().SetLocalPosition(Vec3(0));
}

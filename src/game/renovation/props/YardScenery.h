#pragma once

#include "engine/input/Collider.h"
#include "engine/scene/Component.h"
#include "game/renovation/yard/YardTypes.h"

#include <vector>

class Animator;
class SpriteRenderer;

/// A bunny nibbling in the yard, facing the viewer or turned away. Bunnies start their idle at different moments.
class Bunny final : public Component {
public:
    static void Describe(Schema<Bunny>& schema);

    void OnEnable() override;

private:
    Ref<Animator> _animator;
    bool _back = false;
};

/// A humming bird hovering in place, bobbing gently, each at its own moment.
class HummingBird final : public Component {
public:
    static void Describe(Schema<HummingBird>& schema);

    /// Faces the bird its way: mirrored to the sides, turned away up and to the left.
    void SetDirection();
    void SetDirection(CharacterDirection direction);

    void OnEnable() override;
    void OnUpdate() override;

    /// Where the bob starts, in seconds; drawn afresh each time the bird is enabled.
    float offset = 0;

private:
    CharacterDirection _direction = CharacterDirection::Down;
    Ref<SpriteRenderer> _sprite;
    Ref<Animator> _animator;
    Vec2 _startPos{0};
};

/// Turns its object back and forth, as a windmill's sails in a changing breeze.
class WindmillRotation final : public Component {
public:
    static void Describe(Schema<WindmillRotation>& schema);

    void OnUpdate() override;

private:
    /// Degrees per second at the strongest, about each axis; only z turns a picture.
    Vec3 _rotation{0, 0, 90};
    float _frequency = 0.5f;
};

/// A door that opens while a character's shadow passes through its trigger, and shuts again after a while.
class DoorOpen final : public Component, public TriggerHandler {
public:
    static void Describe(Schema<DoorOpen>& schema);

    Routine Open();
    bool IsOpen() const;

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Object> _doorOpen;
    Ref<Object> _doorClosed;
    float seconds = 1.5f;
};

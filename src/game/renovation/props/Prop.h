#pragma once

#include "engine/input/Collider.h"
#include "engine/scene/Component.h"
#include "game/renovation/yard/YardTypes.h"

class Animator;
class CharacterActionTrigger;
class DepthController;
class Habitat;
class ParticleSystem;
class PathNode;
class SanctuaryCharacter;
class SpriteRenderer;

/// The kinds of prop that characters act on.
enum class Props {
    Garbage,
    TrashCan,
    Trash,
    Weeds,
    Crow,
    Frisbee,
    SoccerBall,
    BaseBall,
    Poop,
    BirdHouse,
    Planter,
    MailBox,
    HomeFeature,
    Turtle,
    Bug,
};

/// Plays a prop's sparkle or wobble while a character works on it. Both parts are optional.
class PropEffectController final : public Component {
public:
    static void Describe(Schema<PropEffectController>& schema);

    void PlayEffect();
    void StopEffect();

private:
    Ref<ParticleSystem> _particleSystem;
    Ref<Animator> _animator;
};

/// A small scene object that characters act on: litter, a puddle, a weed. In the sanctuary it stands on one of a
/// habitat's prop spots until a keeper clears it; a keeper dropped on it by the player goes to work on it at once.
///
/// The kinds override the actions below; the base offers none and is ready until `Completed`.
class Prop : public Component, public TriggerHandler {
public:
    static void Describe(Schema<Prop>& schema);

    /// Puts the prop on a habitat's prop spot, at the spot's own position.
    void AttachToSpot(Object& spot, Ref<::Habitat> habitat);
    /// Hands the spot back to the habitat's free spots and destroys the prop.
    void Remove();

    // In the house view.
    /// Draws the prop in its cell's depth layer.
    void DoDepth();
    /// Stands the prop on the cell, which it then blocks, and offers its action there.
    void AttachToNode(PathNode& cell);
    /// Once the cell is on a grid and the prop is ready: blocks the cell and puts the prop's action on its trigger.
    Routine AttachToGrid();
    /// Starts `AttachToGrid`, unless it is already waiting.
    void StartAttach();
    /// The trigger of its cell; none off the grid.
    CharacterActionTrigger* GetTrigger() const;
    Ref<PathNode> MyNode;

    virtual void UnBlockNode() {}
    virtual void DoAction(Ref<PathNode> /*cell*/) {}
    virtual void DoAction() {}
    virtual void EndAction() {}
    virtual bool ActionReady() const { return !Completed; }

    /// Where the prop touches the ground: a keeper stands here to work on it.
    Ref<Object> Location() const { return _groundPivot; }
    Vec2 Offset() const;
    int OverrideSortingLayer() const { return _overrideSortingLayer; }
    int OverrideSortingOrder() const { return _overrideSortingOrder; }
    Props PropType() const { return _propType; }
    Ref<SpriteRenderer> Sprite() const { return _sprite; }
    bool Ready() const { return _ready; }
    void SetReady(bool ready) { _ready = ready; }
    /// Seconds that a keeper works on the prop.
    float PropTime() const { return _propTime; }
    Ref<PropEffectController> EffectController() const { return _effectController; }
    Ref<Object> Spot() const { return _transformSpot; }
    Ref<::Habitat> Habitat() const { return _habitat; }

    /// A prop that the scene stands on a cell takes the cell up as one placed by code does.
    void OnStart() override;
    /// A held keeper over the prop: once it is let go here, it goes to work on the prop.
    void OnTriggerEnter(Collider& other) override;
    /// A keeper still held over the prop as it goes is no longer over it.
    void OnDestroy() override;

    bool Completed = false;

protected:
    /// The depth controller of a prop drawn with several renderers; none for a single sprite.
    Ref<DepthController> DepthControl() const { return _depthController; }

private:
    Routine CoWaitForDrop();
    /// Sends the keeper to work on the prop, if no keeper has claimed it yet.
    void TakeKeeper(SanctuaryCharacter& keeper);

    Ref<Object> _groundPivot;
    CharacterAction _myAction = CharacterAction::None;
    Ref<DepthController> _depthController;
    int _overrideSortingLayer = -1;
    int _overrideSortingOrder = 0;
    Props _propType = Props::Garbage;
    Ref<SpriteRenderer> _sprite;
    bool _ready = false;
    Ref<PropEffectController> _effectController;
    Ref<Collider> _collider2D;
    float _propTime = 2;

    Ref<Object> _transformSpot;
    Ref<::Habitat> _habitat;
    Ref<SanctuaryCharacter> _character;
    Ref<Collider> _other;
    RoutineHandle _attaching;
    /// Held keepers whose drop is still to be tested.
    std::vector<Ref<SanctuaryCharacter>> _waiting;
};

#pragma once

#include "engine/core/Ref.h"
#include "game/renovation/yard/YardTypes.h"

class PathNode;
class Prop;
class UpgradeableFeature;

template <class T>
class Schema;

/// The action that a cell of a yard grid offers to the characters beside it, and what it takes: a renovation option
/// shown, a ready prop, a character held over it, or no one else at it already.
class CharacterActionTrigger {
public:
    static void Describe(Schema<CharacterActionTrigger>& schema);

    bool IsAvailable() const;
    /// The set duration, with a random extra of up to the variance.
    float GetDuration() const;
    void ClearAction() { _action = CharacterAction::None; }
    void SetAction(CharacterAction action) { _action = action; }
    /// The action now needs this prop, ready.
    void SetProp(Ref<Prop> prop);

    CharacterAction Action() const { return _action; }
    bool ExplicitDirection() const { return _explicitDirection; }
    CharacterDirection Direction() const { return _direction; }
    bool DropOnly() const { return _dropOnly; }
    CharacterAction RequiredAction() const { return _requiredAction; }
    bool RequireProp() const { return _requireProp; }
    Ref<Prop> ActionProp() const { return _actionProp; }
    Ref<PathNode> ActionDestination() const { return _actionDestination; }
    bool CustomDuration() const { return _customDuration; }

    bool InUse = false;

private:
    CharacterAction _action = CharacterAction::None;
    bool _explicitDirection = false;
    CharacterDirection _direction = CharacterDirection::Down;
    bool _dropOnly = false;
    Ref<UpgradeableFeature> _requiredRenovation;
    int _requiredRenovationNum = 0;
    bool _andBase = false;
    CharacterAction _requiredAction = CharacterAction::None;
    bool _requireProp = false;
    Ref<Prop> _actionProp;
    Ref<PathNode> _actionDestination;
    bool _singleUser = false;
    bool _customDuration = false;
    float _duration = 5;
    float _variance = 0;
};

/*
 * Ties a prop either to a cell of the house grid or to a habitat's spot, and sends a keeper
 * dropped on it to work. On the grid, MyNode is set first, then a routine waits for the grid and
 * the ready flag before it blocks the cell and fills the cell's trigger. In a habitat, the spot
 * and the habitat are remembered together, because both taking a keeper and removing the prop need
 * the pair. A separate controller switches the optional particles and animation on and off.
 */
#include "game/renovation/props/Prop.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

REGISTER_COMPONENT(PropEffectController);
REGISTER_COMPONENT(Prop);

namespace {

constexpr std::string_view PlayParameter = "Play";
constexpr std::string_view CharacterTag = "Character";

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
        // The parameter is a flag, not a one-shot trigger, so it stays true until StopEffect
        // clears it.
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
    schema.Field("myNode", &Prop::MyNode);
    schema.Field("myAction", &Prop::_myAction);
    schema.Field("depthController", &Prop::_depthController);
}

// The house view

void Prop::DoDepth() {
    if (_sprite && MyNode) {
        _sprite->SetSortingLayer(SortingLayer::Named(CharacterStateController::DepthLayerName(MyNode->Depth())));
        _sprite->SetSortingOrder(1);
    }
}

void Prop::AttachToNode(PathNode& cell) {
    MyNode = &cell;
    if (const Ref<HomeScreen> screen = HomeScreen::Instance()) {
        // Props move with the house's picture.
        Object& parent = screen->HouseHolder() ? *screen->HouseHolder() : screen->GetObject();
        GetObject().SetParent(parent, Keep::World);
    }
    // Only x and y come from the cell; the prop keeps its own z.
    GetObject().SetPosition(Vec3(cell.Position2D(), GetObject().Position().z));
    DoDepth();
    StartAttach();
}

void Prop::StartAttach() {
    // A prop placed by code calls this from AttachToNode and, since MyNode is then set, from
    // OnStart as well. The test keeps the second call from starting another wait beside the first.
    if (_attaching.IsDone()) {
        _attaching = StartRoutine(AttachToGrid());
    }
}

void Prop::OnStart() {
    if (MyNode) {
        DoDepth();
        StartAttach();
    }
}

Routine Prop::AttachToGrid() {
    // The cell is read afresh after the wait, so a prop moved to another cell in the meantime
    // blocks and fills only the latest one.
    co_await Until([this] { return MyNode && MyNode->Grid() && _ready; });
    MyNode->Grid()->BlockNode(*MyNode);
    if (_depthController) {
        _depthController->SetDepth(MyNode->Depth(), DepthController::DefaultOrder);
    }
    MyNode->Trigger().SetAction(_myAction);
    MyNode->Trigger().SetProp(this);
}

CharacterActionTrigger* Prop::GetTrigger() const {
    return MyNode ? &MyNode->Trigger() : nullptr;
}

Vec2 Prop::Offset() const {
    return _groundPivot ? Vec2(_groundPivot->LocalPosition()) : Vec2(0);
}

void Prop::AttachToSpot(Object& spot, Ref<::Habitat> habitat) {
    _transformSpot = spot;
    _habitat = habitat;
    GetObject().SetParent(spot, Keep::Local);
    // The local position kept by the change of parent is cleared here, which puts the prop exactly
    // on the spot.
    GetObject().SetLocalPosition(Vec3(0));
}

void Prop::Remove() {
    // A prop that was never put on a spot has nothing to hand back and is only destroyed.
    if (_habitat && _transformSpot) {
        _habitat->ReturnPropSpot(_transformSpot);
    }
    GetObject().Destroy();
}

void Prop::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Tag() != CharacterTag) {
        return;
    }
    _character = other.GetComponent<SanctuaryCharacter>();
    if (_character && _character->Held()) {
        _character->OverProp = true;
        // The next character to enter overwrites both fields, so the routine takes its own copies
        // before it waits.
        _other = other;
        StartRoutine(CoWaitForDrop());
    }
}

Routine Prop::CoWaitForDrop() {
    const Ref<SanctuaryCharacter> keeper = _character;
    const Ref<Collider> collider = _other;
    _waiting.push_back(keeper);
    // The keeper may be destroyed while it is held, so a lost keeper ends the wait too, and the
    // reference is tested again after each wait.
    co_await Until([keeper] { return !keeper || !keeper->Held(); });
    if (!keeper) {
        std::erase(_waiting, keeper);
        co_return;
    }
    bool takenByPet = false;
    // A pet under the keeper decides first. Only when that is settled and the keeper has no pet
    // does the prop test for itself.
    if (keeper->OverPet) {
        co_await Until([keeper] { return !keeper || !keeper->OverPet; });
        takenByPet = keeper && keeper->Pet;
    }
    // Every way out of the test leaves the keeper no longer over the prop.
    if (keeper && !takenByPet) {
        // Touch is tested after the release, not on entry, since the player may have dragged the
        // keeper away again before letting go.
        if (_collider2D && collider && _collider2D->IsTouching(*collider)) {
            TakeKeeper(*keeper);
        } else if (keeper->DroppedOnObstacle) {
            keeper->SetState(SanctuaryCharacter::State::ClosestIdle);
        }
    }
    if (keeper) {
        keeper->OverProp = false;
    }
    std::erase(_waiting, keeper);
}

void Prop::OnDestroy() {
    // OverProp is set on entry and normally reset at the end of CoWaitForDrop; the keepers still
    // listed here have not got that far.
    for (const Ref<SanctuaryCharacter>& keeper : _waiting) {
        if (keeper) {
            keeper->OverProp = false;
        }
    }
    _waiting.clear();
}

void Prop::TakeKeeper(SanctuaryCharacter& keeper) {
    if (!_habitat || !_transformSpot) {
        return;
    }
    // An empty claim leaves the keeper's state as it is. On success the spot is handed over before
    // the state changes, so it is already there when work begins.
    if (const std::optional<SanctuaryCharacter::PropSpot> spot = _habitat->ClaimPropSpotWithProp(*_transformSpot)) {
        keeper.SetPropSpotInfo(spot);
        keeper.SetState(SanctuaryCharacter::State::Prop);
    }
}

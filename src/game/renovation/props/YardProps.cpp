/*
 * Gives each kind of yard prop its own answer to a character's action. Weeds and litter clear
 * their cell's action and disappear, while leaves, the trash can and the flower pot rewrite the
 * action on a cell's trigger so that characters are offered the next step. Completed is what the
 * base class reads to decide whether a prop can be acted on, so the bird house, garbage bags and
 * flower pot steer their availability through it. The helpers at the top accept missing objects,
 * triggers and grids, which lets a prop act without being on a grid.
 */
#include "game/renovation/props/YardProps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/data/config/records/Draw.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/PathNode.h"

#include <cmath>

REGISTER_COMPONENT(Weed);
REGISTER_COMPONENT(BirdHouse);
REGISTER_COMPONENT(Trash);
REGISTER_COMPONENT(Leaves);
REGISTER_COMPONENT(GarbageBag);
REGISTER_COMPONENT(TrashCan);
REGISTER_COMPONENT(FlowerPot);
REGISTER_COMPONENT(YardProp);

namespace {

/// How long a timed fill of the bird house lasts, in whole seconds.
constexpr int LeastSeedSeconds = 12;
constexpr int MostSeedSeconds = 19;

/// A carried bag swings about a slight lean: this fast, this far and leaning this much, in degrees.
constexpr float SwingRate = 6;
constexpr float SwingDegrees = 5;
constexpr float SwingLean = 2.5f;
/// A bag set down draws in front of whatever else stands on its cell.
constexpr int SetDownOrder = 100;

void ShowAll(const std::vector<Ref<Object>>& objects, bool show) {
    for (const Ref<Object>& object : objects) {
        if (object) {
            object->SetActive(show);
        }
    }
}

void Show(const Ref<Object>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

void ClearCellAction(const Prop& prop) {
    // A prop without a cell has no trigger, and then there is nothing to clear.
    if (CharacterActionTrigger* trigger = prop.GetTrigger()) {
        trigger->ClearAction();
    }
}

void FreeCell(const Prop& prop) {
    if (prop.MyNode && prop.MyNode->Grid()) {
        prop.MyNode->Grid()->UnblockNode(*prop.MyNode);
    }
}

} // namespace

void AttachPlaced(Prop& prop) {
    if (prop.MyNode) {
        prop.DoDepth();
        prop.StartAttach();
    }
}

// Weeds and the bird house

void Weed::Describe(Schema<Weed>& schema) {
    schema.Inherit<Prop>();
}

void Weed::DoAction() {
    // The trigger and the cell are reached through this prop, so both are dealt with before it is
    // destroyed.
    ClearCellAction(*this);
    FreeCell(*this);
    GetObject().Destroy();
}

void BirdHouse::Describe(Schema<BirdHouse>& schema) {
    schema.Inherit<Prop>();
    schema.Field("feederProps", &BirdHouse::_feederProps);
}

void BirdHouse::DoAction() {
    Log::Info("FILLING SEED");
    ShowAll(_feederProps, true);
    Completed = true;
}

Routine BirdHouse::SeedTimer() {
    ShowAll(_feederProps, true);
    // While the seed lasts the house is not ready for an action; it is again once the feeder is
    // emptied below. DoAction has no such end and leaves the feeder full.
    Completed = true;
    // The added one lets the longest time be drawn too, as the upper end of the range is left out.
    co_await Seconds(float(Random::Shared().Range(LeastSeedSeconds, MostSeedSeconds + 1)));
    ShowAll(_feederProps, false);
    Completed = false;
    _seedTimer = RoutineHandle();
}

// Litter

void WeightedSprite::Describe(Schema<WeightedSprite>& schema) {
    schema.Field("sprite", &WeightedSprite::_sprite);
    schema.Field("weight", &WeightedSprite::Weight);
}

void Trash::Describe(Schema<Trash>& schema) {
    schema.Inherit<Prop>();
    schema.Field("dontDestroy", &Trash::_dontDestroy);
    schema.Field("trash", &Trash::_trash);
}

void Trash::OnEnable() {
    // Only the Trash type draws a random look; other types that use this class keep the sprite
    // they were given.
    if (PropType() == Props::Trash && !_trash.empty() && Sprite()) {
        Sprite()->SetSprite(GameConfig::DrawByWeight(_trash)._sprite);
    }
}

void Trash::Attach() {
    StartAttach();
}

void Trash::DoAction() {
    ClearCellAction(*this);
    if (_dontDestroy) {
        GetObject().SetActive(false);
        return;
    }
    FreeCell(*this);
    GetObject().Destroy();
}

// Leaves and garbage bags

void Leaves::Describe(Schema<Leaves>& schema) {
    schema.Inherit<Prop>();
    schema.Field("garbageBags", &Leaves::_garbageBags);
}

void Leaves::DoAction() {
    Log::Info("Do Leaf Action");
    if (CharacterActionTrigger* trigger = GetTrigger()) {
        // The trigger is pointed at the bags instead of being cleared, so the same cell goes on to
        // offer the next job.
        trigger->SetAction(CharacterAction::TakeOutTrash);
        trigger->SetProp(_garbageBags);
    }
    if (_garbageBags) {
        _garbageBags->GetObject().SetActive(true);
    }
    // The heap has gone into the bags.
    if (Sprite()) {
        // Only the renderer is switched off; the object stays active and its cell is not freed
        // here.
        Sprite()->SetEnabled(false);
    }
}

void GarbageBag::Describe(Schema<GarbageBag>& schema) {
    schema.Inherit<Prop>();
    schema.Field("angle", &GarbageBag::_angle);
    schema.Field("swing", &GarbageBag::Swing);
    schema.Field("singleBag", &GarbageBag::_singleBag);
    schema.Field("multiBag", &GarbageBag::_multiBag);
}

void GarbageBag::DoAction(Ref<PathNode> cell) {
    if (DepthControl() && cell) {
        DepthControl()->SetDepth(cell->Depth(), SetDownOrder);
    }
    // The depth is set first, then the plain action below decides between picking up and setting
    // down.
    DoAction();
}

void GarbageBag::DoAction() {
    // Completed tells the two calls apart: the first finds it false and starts the carrying, a
    // later one finds it true and only stops the swing. The bag keeps the rotation it had at that
    // moment.
    if (Completed) {
        Swing = false;
        return;
    }
    Completed = true;
    Swing = true;
    Show(_multiBag, false);
    Show(_singleBag, true);
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) {
        box->SetEnabled(false);
    }
}

void GarbageBag::OnUpdate() {
    if (Swing) {
        // The sine runs from -1 to 1, so the angle goes from -7.5 to 2.5 degrees, and one full
        // swing takes about 1.05 seconds.
        GetObject().SetLocalRotation(std::sin(float(Time::Now()) * SwingRate) * SwingDegrees - SwingLean);
    }
}

// The trash can

void TrashCan::Describe(Schema<TrashCan>& schema) {
    schema.Inherit<Prop>();
    schema.Field("incompleteState", &TrashCan::_incompleteState);
    schema.Field("completeState", &TrashCan::_completeState);
    schema.Field("trash", &TrashCan::_trash);
    schema.Field("upright", &TrashCan::_upright);
}

void TrashCan::OnStart() {
    // The base start takes up the can's own cell; the trash is attached separately below because
    // it is a prop with its own.
    Prop::OnStart();
    Show(_incompleteState, true);
    Show(_completeState, false);
    AttachTrash();
}

void TrashCan::AttachTrash() {
    // Trash that is hidden, by itself or by a parent, takes up no cell.
    if (_trash && _trash->IsActiveInTree()) {
        if (const Ref<Prop> trash = _trash->GetComponent<Prop>()) {
            trash->StartAttach();
        }
    }
}

void TrashCan::DoAction() {
    Log::Info("DOING TRASH ACTION");
    const bool wasUpright = _upright;
    _upright = !_upright;
    // The two looks are always opposite: a can that lay knocked over has wasUpright false and
    // _upright true, so the first state is hidden and the second shown.
    Show(_incompleteState, wasUpright);
    Show(_completeState, _upright);
    // Trash that was hidden when it was picked up comes back as the can falls, and has to take up
    // its cell again.
    if (!_upright && _trash && !_trash->IsActive()) {
        _trash->SetActive(true);
        AttachTrash();
    }
    // A cell that offers no action is left that way; otherwise the offer becomes the opposite of
    // what was just done.
    if (CharacterActionTrigger* trigger = GetTrigger(); trigger && trigger->Action() != CharacterAction::None) {
        trigger->SetAction(_upright ? CharacterAction::KnockOver : CharacterAction::PickUpTrashCan);
    }
}

// The flower pot

void FlowerPot::Describe(Schema<FlowerPot>& schema) {
    schema.Inherit<Prop>();
    schema.Field("tippedState", &FlowerPot::_tippedState);
    schema.Field("uprightState", &FlowerPot::_uprightState);
    schema.Required("aStar", &FlowerPot::_aStar);
}

void FlowerPot::OnStart() {
    Prop::OnStart();
    _upright = true;
}

void FlowerPot::DoAction() {
    _upright = !_upright;
    ShowAll(_tippedState, !_upright);
    ShowAll(_uprightState, _upright);
    if (_aStar && MyNode) {
        for (const Ref<PathNode>& beside : _aStar->GetAdjacentNodes(*MyNode, false)) {
            // The pot's action is offered on the cells beside it, not on its own. A neighbour
            // without an action stays without one, while any other action is replaced.
            if (beside->Trigger().Action() != CharacterAction::None) {
                beside->Trigger().SetAction(_upright ? CharacterAction::WaterPlants : CharacterAction::PickUpPlanter);
            }
        }
    }
    // Tipping the pot over makes its action ready, and standing it up again completes it. Starting
    // upright, the first call gives false and the second true.
    Completed = _upright;
}

// A prop with an effect

void YardProp::Describe(Schema<YardProp>& schema) {
    schema.Inherit<Prop>();
    schema.Field("spawnProp", &YardProp::_spawnProp);
}

void YardProp::DoAction() {
    if (EffectController()) {
        EffectController()->PlayEffect();
    }
    if (_spawnProp && MyNode) {
        // The copy starts out under this prop; AttachToNode then moves it under the house view, if
        // there is one. It shares this prop's cell and, once ready, puts its own action on the
        // trigger.
        if (const Ref<Prop> copy = _spawnProp.Instantiate<Prop>(GetObject())) {
            copy->AttachToNode(*MyNode);
        }
    }
}

void YardProp::EndAction() {
    if (EffectController()) {
        EffectController()->StopEffect();
    }
}

#include "game/renovation/props/YardProps.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/PathNode.h"

REGISTER_COMPONENT(Weed);
REGISTER_COMPONENT(BirdHouse);

namespace {

/// How long a timed fill of the bird house lasts, in whole seconds.
constexpr int LeastSeedSeconds = 12;
constexpr int MostSeedSeconds = 19;

void ShowAll(const std::vector<Ref<Object>>& objects, bool show) {
    for (const Ref<Object>& object : objects) {
        if (object) {
            object->SetActive(show);
        }
    }
}

} // namespace

void AttachPlaced(Prop& prop) {
    if (prop.MyNode) {
        prop.DoDepth();
        prop.StartRoutine(prop.AttachToGrid());
    }
}

void Weed::OnStart() {
    AttachPlaced(*this);
}

void BirdHouse::OnStart() {
    AttachPlaced(*this);
}

void Weed::Describe(Schema<Weed>& schema) {
    schema.Inherit<Prop>();
}

void Weed::DoAction() {
    if (CharacterActionTrigger* trigger = GetTrigger()) {
        trigger->ClearAction();
    }
    if (MyNode && MyNode->Grid()) {
        MyNode->Grid()->UnblockNode(*MyNode);
    }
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
    Completed = true;
    co_await Seconds(float(Random::Shared().Range(LeastSeedSeconds, MostSeedSeconds + 1)));
    ShowAll(_feederProps, false);
    Completed = false;
    _seedTimer = RoutineHandle();
}

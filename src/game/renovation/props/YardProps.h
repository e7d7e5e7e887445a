#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/renovation/props/Prop.h"

#include <vector>

class AStar;

/// A prop placed on its cell in the scene takes up the cell as one placed by code does.
void AttachPlaced(Prop& prop);

/// A weed in the lawn: pulled, it frees its cell and is gone.
class Weed final : public Prop {
public:
    static void Describe(Schema<Weed>& schema);

    void DoAction() override;
};

/// A bird house whose feeder a character fills with seed.
class BirdHouse final : public Prop {
public:
    static void Describe(Schema<BirdHouse>& schema);

    void DoAction() override;
    /// Fills the feeder for a while, then empties it again.
    Routine SeedTimer();

private:
    std::vector<Ref<Object>> _feederProps;
    RoutineHandle _seedTimer;
};

/// One look of a piece of litter, and how often it is chosen.
struct WeightedSprite {
    static void Describe(Schema<WeightedSprite>& schema);

    Asset<::Sprite> _sprite;
    float Weight = 1;
};

/// Litter, a sock or a dropping on the grass. Picked up, it frees its cell and is gone, or only hidden when it is
/// part of something that stays.
class Trash final : public Prop {
public:
    static void Describe(Schema<Trash>& schema);

    /// Takes up its cell once it is ready there.
    void Attach();
    void DoAction() override;
    void OnEnable() override;

private:
    bool _dontDestroy = false;
    std::vector<WeightedSprite> _trash;
};

/// A heap of leaves. Raked, its cell asks for the garbage bags it has been swept into to be taken out.
class Leaves final : public Prop {
public:
    static void Describe(Schema<Leaves>& schema);

    void DoAction() override;

private:
    Ref<Prop> _garbageBags;
};

/// Bags of garbage. The first time a character acts on them it carries one off, swinging; set down, the bag stops.
class GarbageBag final : public Prop {
public:
    static void Describe(Schema<GarbageBag>& schema);

    /// Set down on the cell: drawn in the cell's depth, in front of what stands there.
    void DoAction(Ref<PathNode> cell) override;
    void DoAction() override;
    void OnUpdate() override;

    bool Swing = false;

private:
    Vec3 _angle{0};
    Ref<Object> _singleBag;
    Ref<Object> _multiBag;
};

/// A trash can that can be knocked over, spilling its trash, and stood up again.
class TrashCan final : public Prop {
public:
    static void Describe(Schema<TrashCan>& schema);

    void DoAction() override;
    void OnStart() override;
    bool Upright() const { return _upright; }

private:
    /// The trash's own prop takes up the cell given to it.
    void AttachTrash();

    Ref<Object> _incompleteState;
    Ref<Object> _completeState;
    Ref<Object> _trash;
    /// A can starts knocked over, its trash spilt beside it.
    bool _upright = false;
};

/// A flower pot whose plants the characters next to it water while it stands, and which they stand up again once it
/// has been tipped over.
class FlowerPot final : public Prop {
public:
    static void Describe(Schema<FlowerPot>& schema);

    void DoAction() override;
    bool ActionReady() const override { return !Completed; }
    void OnStart() override;
    bool Upright() const { return _upright; }

private:
    std::vector<Ref<Object>> _tippedState;
    std::vector<Ref<Object>> _uprightState;
    Ref<AStar> _aStar;
    bool _upright = true;
};

/// A prop that plays its effect while a character works on it, and may leave a copy of another prop on its cell.
class YardProp final : public Prop {
public:
    static void Describe(Schema<YardProp>& schema);

    void DoAction() override;
    void EndAction() override;

private:
    Template _spawnProp;
};

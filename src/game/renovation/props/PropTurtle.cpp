/*
 * Turns a prop that blocks a cell into a walker. The action frees the cell, clears its trigger and
 * asks the path finder for a way to the trigger's destination; a found path switches on the walk
 * in OnUpdate. Each frame then moves the turtle towards the last path entry or, on arrival,
 * releases that entry, until the path is empty and the turtle is destroyed.
 */
#include "game/renovation/props/PropTurtle.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/renovation/props/PathFinder.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterStateController.h"

REGISTER_COMPONENT(PropTurtle);

namespace {

constexpr std::string_view ForwardTrigger = "Forward";
constexpr std::string_view BackwardTrigger = "Backward";
/// A walker this close to a cell has reached it.
constexpr float Arrived = 0.01f;
/// The depth at which walkers go, in front of the props on their cells.
constexpr float WalkingZ = -2;

} // namespace

void PropTurtle::Describe(Schema<PropTurtle>& schema) {
    schema.Inherit<Prop>();
    schema.Field("animator", &PropTurtle::_animator);
    schema.Field("direction", &PropTurtle::_direction);
    schema.Field("speed", &PropTurtle::_speed);
    schema.Required("pathFinder", &PropTurtle::_pathFinder);
}

void PropTurtle::OnEnable() {
    if (DepthControl() && MyNode) {
        DepthControl()->SetDepth(MyNode->Depth(), DepthController::DefaultOrder);
    }
}

void PropTurtle::DoAction() {
    // It sets off the way it faces: the picture faces left, walking forward, unless mirrored.
    const bool mirrored = _direction == CharacterDirection::Up || _direction == CharacterDirection::Right;
    // Down is forward and unmirrored, Right forward and mirrored, Up backward and mirrored, and
    // Left backward and unmirrored.
    const bool forward = _direction == CharacterDirection::Down || _direction == CharacterDirection::Right;
    if (Sprite()) {
        Sprite()->SetFlipX(mirrored);
    }
    if (_animator) {
        _animator->SetTrigger(forward ? ForwardTrigger : BackwardTrigger);
    }
    if (!MyNode || !MyNode->Grid()) {
        return;
    }
    MyNode->Grid()->UnblockNode(*MyNode);
    CharacterActionTrigger& trigger = MyNode->Trigger();
    trigger.ClearAction();
    if (_pathFinder && _pathFinder->FindPath(MyNode->Grid(), MyNode, trigger.ActionDestination())) {
        // Without a path the flag stays false, so OnUpdate neither moves nor destroys the turtle.
        _upright = true;
    }
}

void PropTurtle::OnUpdate() {
    if (!_upright || !_pathFinder) {
        return;
    }
    std::vector<Ref<PathNode>>& path = _pathFinder->MyPath();
    if (path.empty()) {
        GetObject().Destroy();
        return;
    }
    // The path runs from the destination back to the walker, so the next cell is at the end. The
    // reference is a copy because ReleaseNode erases the entry while the cell is still in use.
    const Ref<PathNode> target = path.back();
    const Vec2 at = GetObject().Position();
    const Vec2 to = target->Position2D();
    if (glm::distance(at, to) < Arrived) {
        if (DepthControl()) {
            DepthControl()->SetDepth(target->Depth(), DepthController::DefaultOrder);
        }
        if (target->Grid()) {
            target->Grid()->UnblockNode(*target);
        }
        _pathFinder->ReleaseNode(*target);
        if (path.empty()) {
            GetObject().Destroy();
        }
        return;
    }
    const float reach = _speed * Time::Delta();
    const Vec2 offset = to - at;
    // The step is cut short at the cell so that it can't overshoot. At speed 5 and a frame of 0.02
    // seconds the reach is 0.1: a cell 0.3 away is approached by 0.1, one 0.04 away is landed on
    // exactly.
    const Vec2 next = glm::length(offset) <= reach ? to : at + glm::normalize(offset) * reach;
    GetObject().SetPosition(Vec3(next, WalkingZ));
}

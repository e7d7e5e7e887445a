/*
 * Shows a thought bubble with a picture looked up by name. `ThoughtPool` indexes its sprites on
 * start and publishes itself as the shared instance, which `DoThoughts` asks for the picture. A
 * thought pops open, waits, and shrinks through `FoldAway`; `Folded` then hides the bubble and
 * clears `_thinking`.
 */
#include "game/renovation/yard/ThoughtController.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Ease.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

REGISTER_COMPONENT(ThoughtPool);
REGISTER_COMPONENT(ThoughtController);

namespace {

constexpr std::string_view ThoughtKeyFormat = "Icon_{}";

// "Yard/Icon_Ball" gives "Icon_Ball", and a name without a slash comes back whole. The result is a
// view into the argument, so it must not outlive it.
std::string_view ShortName(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

} // namespace

void ThoughtPool::Describe(Schema<ThoughtPool>& schema) {
    schema.Required("thoughts", &ThoughtPool::_thoughts);
}

void ThoughtPool::OnStart() {
    _instance = this;
    _thoughtsByName.clear();
    for (const Asset<Sprite>& sprite : _thoughts) {
        if (sprite) {
            // `emplace` keeps the first entry, so of two sprites with the same short name the
            // earlier in the list is used.
            _thoughtsByName.emplace(std::string(ShortName(sprite->Name())), sprite);
        }
    }
}

void ThoughtPool::OnDestroy() {
    // A pool that started later may have taken over as the instance; destroying the older one must
    // not unregister it.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
}

// The thought "Ball" is looked up as "Icon_Ball". With no sprites at all the answer is an empty
// asset.
Asset<Sprite> ThoughtPool::GetThought(std::string_view name) const {
    const std::string key = fmt::format(ThoughtKeyFormat, name);
    if (const auto found = _thoughtsByName.find(key); found != _thoughtsByName.end()) {
        return found->second;
    }
    Log::Warning("Did not find {} using defualt thought sprite", key);
    return _thoughts.empty() ? Asset<Sprite>() : _thoughts.front();
}

void ThoughtController::Describe(Schema<ThoughtController>& schema) {
    schema.Required("thoughtBubble", &ThoughtController::_thoughtBubble);
    schema.Required("thought", &ThoughtController::_thought);
    schema.Field("chanceOfThinking", &ThoughtController::_chanceOfThinking);
    schema.Field("minimumTime", &ThoughtController::_minimumTime);
    schema.Field("variance", &ThoughtController::_variance);
    schema.Field("isDog", &ThoughtController::_isDog);
}

void ThoughtController::OnEnable() {
    _thoughtBubble->SetActive(false);
}

void ThoughtController::CheckThink(std::string thought, bool flipped) {
    // `_thinking` is tested first, so no random number is drawn while a thought is showing or
    // still folding away.
    if (!_thinking && Random::Shared().Value() <= _chanceOfThinking) {
        StartRoutine(DoThoughts(std::move(thought), flipped));
    }
}

void ThoughtController::TapThink(std::string thought, bool flipped) {
    StartRoutine(DoThoughts(std::move(thought), flipped));
}

Routine ThoughtController::DoThoughts(std::string thought, bool flipped) {
    _thinking = true;
    // Without a pool the bubble still opens, with whatever picture it had.
    if (const Ref<ThoughtPool> pool = ThoughtPool::Instance()) {
        _thought->SetSprite(pool->GetThought(thought));
        _thought->SetNativeSize();
    }
    // This has to come before the tween, because it sets the bubble's scale to zero, from which
    // the tween then grows it.
    const Vec2 open = SetFlip(flipped);
    _thoughtBubble->SetActive(true);
    Tween::Scale(*_thoughtBubble, open, PopSeconds).SetEase(Ease::OutBounce);
    // The wait begins together with the pop, so the opening time is part of it. With a minimum of
    // 2 and no variance, the bubble starts to fold 2 seconds after it began to open.
    co_await Seconds(float(_minimumTime + (_variance > 0 ? Random::Shared().Range(0, _variance) : 0)));
    FoldAway();
}

void ThoughtController::DontThink() {
    if (!_thinking) {
        return;
    }
    // Stops the waiting `DoThoughts`, which would otherwise fold the bubble a second time when its
    // time ran out.
    StopRoutines();
    FoldAway();
}

void ThoughtController::FoldAway() {
    Tween::Scale(*_thoughtBubble, Vec2(0), PopSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete({this, &ThoughtController::Folded});
}

void ThoughtController::Folded() {
    _thoughtBubble->SetActive(false);
    _thinking = false;
}

Vec2 ThoughtController::SetFlip(bool flipped) {
    // Dogs use the opposite sign: flipped gives 1 for a dog and -1 for the others.
    const float x = _isDog ? (flipped ? 1.0f : -1.0f) : (flipped ? -1.0f : 1.0f);
    _thought->GetObject().SetLocalScale(Vec2(x, 1));
    _thoughtBubble->SetLocalScale(Vec2(0));
    return {x, 1};
}

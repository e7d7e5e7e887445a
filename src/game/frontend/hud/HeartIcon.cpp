/*
 * Shows or hides the filled heart, and plays its loss on a clone so that the heart itself can
 * already show the new state.
 */
#include "game/frontend/hud/HeartIcon.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/frontend/effects/HeartLostAnimation.h"

REGISTER_COMPONENT(HeartIcon);

void HeartIcon::Describe(Schema<HeartIcon>& schema) {
    schema.Required("filledHeart", &HeartIcon::_filledHeart);
}

void HeartIcon::SetFilled(bool filled, Asset<Sprite> sprite) {
    _filled = filled;
    _filledHeart->GetObject().SetActive(filled);
    _filledHeart->SetSprite(std::move(sprite));
}

void HeartIcon::AnimateLost() {
    const Ref<Object> copy = _filledHeart->GetObject().Clone(GetObject());
    // The filled heart may already be switched off when it is cloned, and the clone would then
    // stay hidden.
    copy->SetActive(true);
    if (const Ref<HeartLostAnimation> animation = copy->GetComponent<HeartLostAnimation>()) {
        animation->SetEnabled(true);
    }
}

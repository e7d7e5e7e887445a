#pragma once

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;

/// One icon of a reward: it bounces in, spins and flies off to the chef-hat counter or up out of sight, and is gone.
class RewardItem final : public Component {
public:
    static void Describe(Schema<RewardItem>& schema);

    /// `destroyed` is called once, when the item is gone.
    void Setup(Asset<Sprite> sprite, Callback<> destroyed, bool goToHud);

    void OnDestroy() override;

private:
    Routine CoFlyOff();

    Ref<Image> _itemImage;
    Callback<> _onDestroy;
    bool _goToHud = false;
};

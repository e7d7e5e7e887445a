#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/ads/AdTableRewards.h"

/// Bursts the icons of one reward from its object, and knows the icon and the name of every kind of reward.
class RewardSpawner final : public Component {
public:
    static void Describe(Schema<RewardSpawner>& schema);

    /// Ends when every icon that it sent off is gone. At most `MaxItems` icons stand for a large amount; coins show
    /// none.
    Routine DoCollectAnimation(AdTableRewards::OddsEntry entry);

    /// Null for a key without an icon.
    Asset<Sprite> GetSprite(std::string_view key) const;
    static std::string GetPrizeName(std::string_view key);

    bool IsAnimating() const { return _animatingItemsCount > 0; }
    int AnimatingItemsCount() const { return _animatingItemsCount; }

    static constexpr int MaxItems = 16;

private:
    void OnItemDestroy() { --_animatingItemsCount; }

    Template _coin;
    Template _item;
    /// By the order of `IconKeys` in the source.
    std::vector<Asset<Sprite>> _itemSprites;
    bool _goToHud = false;

    int _animatingItemsCount = 0;
};

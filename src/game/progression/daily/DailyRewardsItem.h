#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

class Image;
class Label;
class Sprite;

namespace GameConfig {
struct DailyRewardPrize;
}

/// The prize names that are not store items.
namespace DailyPrizes {
/// Endless lives for the amount in minutes.
inline constexpr std::string_view UnlimitedLives = "Unlimited Lives";
inline constexpr std::string_view ChefHats = "Chef Hats";
} // namespace DailyPrizes

/// How a daily prize looks: its picture and the words that say what it is.
struct PrizeLook {
    /// Endless lives and chef hats have pictures of their own; an item shows its picture in the store.
    static PrizeLook Of(const std::string& name, int amount, const Asset<Sprite>& unlimitedLivesIcon,
                        const Asset<Sprite>& chefHatsIcon);

    Asset<Sprite> icon;
    std::string text;
};

/// One of the two prizes that the daily-rewards menu shows ahead of feeding: today's and tomorrow's.
class DailyRewardsItem final : public Component {
public:
    static void Describe(Schema<DailyRewardsItem>& schema);

    void Setup(const GameConfig::DailyRewardPrize& prize, const Asset<Sprite>& unlimitedLivesIcon,
               const Asset<Sprite>& chefHatsIcon);

private:
    Ref<Image> _itemImage;
    Ref<Label> _itemName;
};

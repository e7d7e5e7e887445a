/*
 * Turns a reward key into an icon, a display name and a burst of flying items. The collect routine
 * spawns the items one after another and finishes only when the shared count of running work is
 * back to zero; each item lowers that count through its destroy callback.
 */
#include "game/frontend/rewards/RewardSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localization/Localize.h"
#include "game/frontend/rewards/RewardItem.h"
#include "providers/settings/Settings.h"

REGISTER_COMPONENT(RewardSpawner);

namespace {

constexpr std::string_view PremiumCurrency = "PM";
constexpr std::string_view HatPack = "HatPack_5";
constexpr std::string_view Lives = "LV";
constexpr std::string_view Coins = "Coins";
constexpr std::string_view ChefPass = "chefpass1";
constexpr float SecondsBetweenItems = 0.075f;
/// Around the spawner, in world units.
constexpr float Scatter = 0.4f;

/// The boosts in the order of their icons, which follow the icon of lives.
constexpr std::string_view Boosts[]{"Popsicle",      "IceCream", "PriceDoubler", "BurnProofer", "InstaCook",
                                    "MoreCustomers", "MoreTime", "SecondChance", "TimeFreeze",  "RedoReno"};
constexpr int LivesIcon = 0;
constexpr int PremiumIcon = 11;
constexpr int ChefPassIcon = 12;

std::string ChefPassId() {
    return Settings::Current().eventProductIdPrefix + std::string(ChefPass);
}

// Positions must match the order of `_itemSprites`. The ten boosts fill 1 to 10, between lives at
// 0 and premium at 11, so a boost added to the list would need the later icons moved.
std::optional<int> IconIndex(std::string_view key) {
    if (key == Lives) {
        return LivesIcon;
    }
    if (key == PremiumCurrency || key == HatPack) {
        return PremiumIcon;
    }
    if (key == ChefPassId()) {
        return ChefPassIcon;
    }
    for (int i = 0; i < std::ssize(Boosts); ++i) {
        const std::string boost(Boosts[i]);
        if (key == "Boost_" + boost || key == "BoostPack_" + boost) {
            // "BoostPack_PriceDoubler" matches i = 2 and gives 0 + 1 + 2 = 3.
            return LivesIcon + 1 + i;
        }
    }
    return std::nullopt;
}

} // namespace

void RewardSpawner::Describe(Schema<RewardSpawner>& schema) {
    schema.Field("coin", &RewardSpawner::_coin);
    schema.Required("item", &RewardSpawner::_item);
    schema.Required("itemSprites", &RewardSpawner::_itemSprites);
    schema.Field("goToHud", &RewardSpawner::_goToHud);
}

Asset<Sprite> RewardSpawner::GetSprite(std::string_view key) const {
    const std::optional<int> index = IconIndex(key);
    // An unknown key, or an index beyond the sprites set up in the scene, gives null.
    return index && *index < std::ssize(_itemSprites) ? _itemSprites[*index] : nullptr;
}

std::string RewardSpawner::GetPrizeName(std::string_view key) {
    if (key == HatPack || key == PremiumCurrency) {
        return Utils::Localize("Diamonds");
    }
    if (key == Lives) {
        return "Lives";
    }
    if (key == ChefPassId()) {
        return Utils::LocalizeDict(key, "DashboardLoc");
    }
    // A pack shares the name of its boost: "BoostPack_Popsicle" is looked up as
    // "Boost_Popsicle_Name".
    return Utils::Localize(Strings::Replace(key, "Pack", "") + "_Name");
}

Routine RewardSpawner::DoCollectAnimation(AdTableRewards::OddsEntry entry) {
    const bool isCoins = entry.Type == Coins;
    // The routine counts itself while it spawns, so an overlapping call can't see zero between two
    // items. Three items bring the count to 4; dropping its own share leaves 3 for the items to
    // clear.
    ++_animatingItemsCount;
    const Asset<Sprite> icon = isCoins ? nullptr : GetSprite(entry.Type);
    const bool goToHud = _goToHud && entry.Type == PremiumCurrency;
    for (int i = 0; i < entry.Amount && i < MaxItems; ++i) {
        // Coins spawn no items here, so a coin reward passes straight to the wait.
        if (isCoins) {
            continue;
        }
        const Ref<RewardItem> item = _item.Instantiate<RewardItem>(GetObject());
        Random& random = Random::Shared();
        const Vec3 position = GetObject().Position();
        item->GetObject().SetPosition(
            Vec3(position.x + random.Range(-Scatter, Scatter), position.y + random.Range(-Scatter, Scatter), 0));
        item->Setup(icon, {this, &RewardSpawner::OnItemDestroy}, goToHud);
        ++_animatingItemsCount;
        co_await Seconds(SecondsBetweenItems);
    }
    --_animatingItemsCount;
    // The count belongs to the spawner, so overlapping calls also wait for each other's items.
    co_await Until([this] { return _animatingItemsCount <= 0; });
}

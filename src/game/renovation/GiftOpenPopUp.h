#pragma once

#include "game/data/config/records/House.h"
#include "game/foundation/menus/Menu.h"

#include <optional>
#include <string>

class Image;
class Label;
class SkeletonGraphic;

namespace PlayerData {
struct CrateData;
}

/// A gift crate that bursts open into its first gift, chef hats or an item, which the player collects. Collecting
/// marks the crate collected, whatever the back end answers.
class GiftOpenPopUp final : public Menu<GiftOpenPopUp> {
public:
    static void Describe(Schema<GiftOpenPopUp>& schema);

    /// Either may be null: the pop-up then has nothing to give, and still closes.
    static void Show(const GameConfig::House* house, PlayerData::CrateData* crate);

    void Init(const GameConfig::House* house, PlayerData::CrateData* crate);
    void TappedCollectReward();
    void OnBackPressed() override {}

private:
    void ShowReward();
    void HandleSpineEvent(std::string_view name);
    void HandleRewardCollected();

    Ref<SkeletonGraphic> _spineGift;
    std::string _giftOpenEventName;
    Ref<Object> _rewardRoot;
    Ref<Image> _itemImage;
    Ref<Label> _itemWonText;

    std::optional<GameConfig::House> _houseConfig;
    std::optional<GameConfig::GiftItem> _giftConfig;
    PlayerData::CrateData* _crateData = nullptr;
    bool _collected = false;
};

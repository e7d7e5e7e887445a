#pragma once

#include "game/frontend/levelselect/LevelSelectNodeBase.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/worldmap/WorldMap.h"

#include <optional>
#include <vector>

class Animator;
class Image;
class Label;

/// A level on the path, numbered across the whole house.
class LevelSelectNodeLevel final : public LevelSelectNodeBase {
public:
    static void Describe(Schema<LevelSelectNodeLevel>& schema);

    /// Indices count from 0 within the restaurant; the display number from 1 across the house.
    void Setup(int themeIndex, int levelIndex, int displayNum);
    void SetStarVisibility(bool visible);
    void PrepareToShowFirstAppearanceOnMap();
    /// Appears, still locked, after the delay in seconds.
    Routine ShowFirstAppearanceOnMap(float delay);
    void PrepareToShowAsAvailable() { LevelSelectNodeBase::PrepareToShowAsAvailable(_animator); }
    void ShowAsAvailable() { LevelSelectNodeBase::ShowAsAvailable(_animator); }

    /// Shows the boost's picture, faded out on a sub-level.
    void SetBoostInfo(WorldMap::BoostInfo boost);
    const std::optional<WorldMap::BoostInfo>& GetBoostInfo() const { return _boostInfo; }
    bool ShouldShowBoostInfo() const { return _boostInfo.has_value() && _sublevel == 0; }
    /// Shows the piggy bank's icon on the level where the next one starts, unless one is running.
    void SetupPiggyBankIcon();
    bool HasPiggyBankIcon() const;
    /// The recurring events put nothing on a level.
    void SetupRestaurantRoundInfo() {}
    void DoEventCurrencyIcon() {}
    void UpdateEventData() {}

    void OnEnable() override;
    void OnDisable() override;

    LevelSelectNodeType NodeType() const override { return LevelSelectNodeType::Level; }
    int ThemeIndex() const { return _themeIndex; }
    int LevelIndex() const { return _levelIndex; }
    int DisplayNum() const { return _displayNum; }
    int Sublevel() const { return _sublevel; }
    RestaurantRoundInfo::PlayState PlayState() const { return _playState; }
    /// Where the star leaves from.
    Ref<Object> StarSprite() const { return _starSprite; }
    Ref<Object> EventCurrencyIcon() const { return _eventCurrencyIcon; }

protected:
    void HandleClick() override;

private:
    Ref<Image> _holderImage;
    Ref<Label> _levelNumText;
    Ref<Label> _levelNumShadowText;
    Ref<Animator> _animator;
    Ref<Object> _starSprite;
    Ref<Object> _eventCurrencyIcon;
    Ref<Object> _nodeAvailableImage;
    std::vector<Ref<Object>> _nodeSublevelImages;
    Ref<Object> _memoryNodeImage;
    Ref<Image> _boostImage;
    Ref<Object> _piggyBankIcon;
    std::optional<WorldMap::BoostInfo> _boostInfo;

    int _themeIndex = 0;
    int _levelIndex = 0;
    int _displayNum = 0;
    int _sublevel = 0;
    RestaurantRoundInfo::PlayState _playState = RestaurantRoundInfo::PlayState::Normal;
    bool _waitForTutorial = false;
};

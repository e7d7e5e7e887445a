#pragma once

#include "engine/scene/Template.h"
#include "game/data/config/records/Features.h"
#include "game/foundation/Singleton.h"

#include <optional>

/// How a seasonal event dresses the planner: the templates that take the place of the usual buttons while a round
/// of the event is played. A template left empty keeps the usual one.
struct SeasonalEventSkin {
    static void Describe(Schema<SeasonalEventSkin>& schema);

    /// The configuration's `ConfigName` of the event.
    std::string Name;
    Template LevelButton;
    Template Envelope;
    Template CrateButton;
    Template HouseButton;
    Template ThemeButton;
    Template BonusLevelButton;
};

/// The templates of the planner's buttons, and those of the running seasonal event.
class PlannerAssetRepo final : public Singleton<PlannerAssetRepo> {
public:
    static void Describe(Schema<PlannerAssetRepo>& schema);

    void OnStart() override;

    /// The skin of the running seasonal event, or null.
    const SeasonalEventSkin* ActiveEvent() const { return _activeEvent; }
    const std::optional<GameConfig::SeasonalEventDefinition>& EventDefinition() const { return _eventDefinition; }
    bool Initialized() const { return _initialized; }
    /// Marks the event complete in the save and puts its skin away.
    void EndSeasonalEvent();

    const Template& GetLevelButton() const {
        return Pick(&PlannerAssetRepo::_levelButton, &SeasonalEventSkin::LevelButton);
    }
    const Template& GetEnvelope() const { return Pick(&PlannerAssetRepo::_envelope, &SeasonalEventSkin::Envelope); }
    const Template& GetCrateButton() const {
        return Pick(&PlannerAssetRepo::_crateButton, &SeasonalEventSkin::CrateButton);
    }
    const Template& GetHouseButton() const {
        return Pick(&PlannerAssetRepo::_houseButton, &SeasonalEventSkin::HouseButton);
    }
    const Template& GetThemeButton() const {
        return Pick(&PlannerAssetRepo::_themeButton, &SeasonalEventSkin::ThemeButton);
    }
    const Template& GetBonusLevelButton() const {
        return Pick(&PlannerAssetRepo::_bonusLevelButton, &SeasonalEventSkin::BonusLevelButton);
    }

private:
    const Template& Pick(Template PlannerAssetRepo::* fallback, Template SeasonalEventSkin::* override) const;

    Template _themeButton;
    Template _levelButton;
    Template _bonusLevelButton;
    Template _crateButton;
    Template _houseButton;
    Template _page;
    Template _envelope;
    Template _coinReward;
    Template _weeklyFlyUpItem;
    std::vector<SeasonalEventSkin> _seasonalEvents;

    const SeasonalEventSkin* _activeEvent = nullptr;
    std::optional<GameConfig::SeasonalEventDefinition> _eventDefinition;
    bool _initialized = false;
};

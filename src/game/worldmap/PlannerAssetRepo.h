/*
 * Holds two sets of button templates and answers each request from one of them. The getters name a
 * plain member and its counterpart in the event's skin, and leave the choice to Pick. The choice
 * is made anew at each call, so an answer can change once the round or the event ends.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/data/config/records/Features.h"
#include "game/events/seasonal/SeasonalEvent.h"
#include "game/foundation/Singleton.h"

#include <optional>

/// The templates of the planner's buttons, and those of the running seasonal event.
class PlannerAssetRepo final : public Singleton<PlannerAssetRepo> {
public:
    static void Describe(Schema<PlannerAssetRepo>& schema);

    void OnStart() override;

    /// The look of the running seasonal event, or null.
    const SeasonalEvent* ActiveEvent() const { return _activeEvent; }
    const std::optional<GameConfig::SeasonalEventDefinition>& EventDefinition() const { return _eventDefinition; }
    // True once OnStart has run; before that, a null ActiveEvent does not yet mean that no event
    // is running.
    bool Initialized() const { return _initialized; }
    /// Marks the event complete in the save and puts its skin away.
    void EndSeasonalEvent();

    const Template& GetLevelButton() const {
        return Pick(&PlannerAssetRepo::_levelButton, &SeasonalEvent::LevelButton);
    }
    const Template& GetEnvelope() const { return Pick(&PlannerAssetRepo::_envelope, &SeasonalEvent::Envelope); }
    const Template& GetCrateButton() const {
        return Pick(&PlannerAssetRepo::_crateButton, &SeasonalEvent::CrateButton);
    }
    const Template& GetHouseButton() const {
        return Pick(&PlannerAssetRepo::_houseButton, &SeasonalEvent::HouseButton);
    }
    const Template& GetThemeButton() const {
        return Pick(&PlannerAssetRepo::_themeButton, &SeasonalEvent::ThemeButton);
    }
    const Template& GetBonusLevelButton() const {
        return Pick(&PlannerAssetRepo::_bonusLevelButton, &SeasonalEvent::BonusLevelButton);
    }

private:
    // Both member pointers must name the same kind of button; a mismatched pair would compile and
    // hand out the wrong template.
    const Template& Pick(Template PlannerAssetRepo::* fallback, Template SeasonalEvent::* override) const;

    Template _themeButton;
    Template _levelButton;
    Template _bonusLevelButton;
    Template _crateButton;
    Template _houseButton;
    Template _page;
    Template _envelope;
    Template _coinReward;
    Template _weeklyFlyUpItem;
    std::vector<Ref<SeasonalEvent>> _seasonalEvents;

    // Points to an object held by _seasonalEvents, so that list must keep its entry while this is
    // set.
    const SeasonalEvent* _activeEvent = nullptr;
    std::optional<GameConfig::SeasonalEventDefinition> _eventDefinition;
    bool _initialized = false;
};

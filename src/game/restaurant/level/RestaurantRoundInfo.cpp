/*
 * Keeps the one round object that other code reaches through Instance, which is null until Create
 * has run and again after ClearInstance. Choosing a level resolves the index through the config
 * into house, restaurant and level numbers. Boosts are kept apart from that choice and stay until
 * they are cleared.
 */
#include "game/restaurant/level/RestaurantRoundInfo.h"

#include "engine/core/Statics.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/events/recurring/RecurringEvents.h"
#include "game/restaurant/level/RestaurantEventReporter.h"

namespace {

UntilReset<std::unique_ptr<RestaurantRoundInfo>> instance;

} // namespace

Ref<RestaurantRoundInfo> RestaurantRoundInfo::Instance() {
    return instance->get();
}

RestaurantRoundInfo& RestaurantRoundInfo::Create() {
    if (*instance) {
        Log::Warning("RestaurantRoundInfo Instance already exists.");
    } else {
        instance->reset(new RestaurantRoundInfo());
    }
    return **instance;
}

void RestaurantRoundInfo::ClearInstance() {
    instance->reset();
}

RestaurantRoundInfo::RestaurantRoundInfo() : _eventReporter(std::make_unique<RestaurantEventReporter>(*this)) {
    RecurringEvents::OnCurrencyAdded.Subscribe(this, [this](int amount) { RecurringEventCurrencyGain = amount; });
}

// Defined here because the unique_ptr can only delete the reporter where its type is complete, and
// the header just declares it.
RestaurantRoundInfo::~RestaurantRoundInfo() = default;

void RestaurantRoundInfo::SetRoundInfo(int levelIndex, PlayState state) {
    const GameConfig::Config* config = ConfigPlugin::Current();
    // With 40 levels, index 45 becomes 39. Without a config nothing is parsed, and the throw below
    // comes before any field is changed.
    const int index = config ? std::min(levelIndex, config->GetNumLevels() - 1) : -1;
    const auto level = config ? Utilities::LevelInfo::Parse(config->GetLevel(index)) : std::nullopt;
    if (!level || !level->ConfigHouse()) {
        throw std::runtime_error(fmt::format("There is no level {}", levelIndex));
    }
    LevelIndex = index;
    HouseNumber = level->House;
    CurrentHouse = level->ConfigHouse()->Name;
    RestaurantNumber = level->Restaurant;
    LevelNum = level->Level;
    SubLevelNum = level->Sublevel;
    State = state;
    LastPlayedCompleteState = LevelCompleteState::None;
}

void RestaurantRoundInfo::AddBoost(BoostType boost, bool fromPause) {
    // A boost already held is neither reported nor stored twice.
    if (!IsBoostEnabled(boost)) {
        EventReporter().BoostAdded(boost, fromPause);
        _boosts.push_back(boost);
    }
}

bool RestaurantRoundInfo::IsBoostEnabled(BoostType boost) const {
    return std::ranges::find(_boosts, boost) != _boosts.end();
}

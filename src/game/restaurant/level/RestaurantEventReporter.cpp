/*
 * Turns the moments of a round into named analytics events with their parameters. Each method
 * reads the round and the player's profile at the moment of the call, so whatever it reports must
 * already be written there. The small helpers build the entries that several events share, and
 * Report hands the result to the analytics system. A win in the first house can also go to
 * Firebase as a milestone.
 */
#include "game/restaurant/level/RestaurantEventReporter.h"

#include "engine/core/Format.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/LevelInfo.h"
#include "game/data/save/Profile.h"
#include "game/foundation/analytics/AnalyticSystem.h"
#include "game/foundation/plugins/PluginManager.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/services/analytics/FirebaseAnalyticsPlugin.h"

using Entry = AnalyticParameters::Entry;

namespace {

/// Levels of the first house, as the player counts them.
constexpr std::array Milestones{5, 10, 20, 45};

// Needs a loaded profile; there is no fallback for a round without one.
PlayerData::Profile& Player() {
    return *PlayerData::Profile::Instance();
}

// Decides the type under which a value is reported: wrapped in this it goes as text, while passed
// bare it keeps its own type.
std::string Text(const FormatArgument& value) {
    return value.Write("");
}

Entry MaxLevelBeat() {
    return {"maxLevelBeat", Player().MaxLevelBeat()};
}

// Goes as text. Events that want the number of days as a number write their own entry with the
// same key.
Entry DaysActive() {
    return {"daysActive", Text(Player().DaysActive())};
}

// The premium money held right now. LevelWon uses the same key but takes the balance that was
// worked out for the round.
Entry HatBalance() {
    return {"hatBalance", Text(Player().PremiumMoney())};
}

void Report(std::string_view name, const AnalyticParameters& parameters) {
    PluginManager::GetPlugin<AnalyticSystem>()->ReportEvent(name, parameters);
}

} // namespace

// Only three boosts go out under their own names; TimeFreeze, for example, is reported under the
// name of Unknown.
std::string_view RestaurantEventReporter::GetBoostName(BoostType boost) {
    const bool isNamed =
        boost == BoostType::BurnProofer || boost == BoostType::InstaCook || boost == BoostType::PriceDoubler;
    return EnumName(isNamed ? boost : BoostType::Unknown);
}

Entry RestaurantEventReporter::Level() const {
    return {"level", Text(_round.LevelIndex)};
}

void RestaurantEventReporter::LevelStarted() const {
    const Utilities::LevelInfo level{_round.HouseNumber, _round.RestaurantNumber, _round.LevelNum, _round.SubLevelNum};
    // True for a level that equals one described by its house alone, which marks the start of that
    // house. This event comes in addition to the usual one below.
    if (level == Utilities::LevelInfo{level.House}) {
        Report(Format("LEVEL.HOUSE_STARTED_{0}", level.House), {DaysActive()});
    }
    // A level that the configuration does not know has no target or timer to tell of, so
    // LEVEL.STARTED is left out.
    if (const GameConfig::Sublevel* sublevel = level.ConfigSubLevel()) {
        Report("LEVEL.STARTED", {Level(),
                                 {"targetType", sublevel->Target.Type},
                                 {"targetCount", Text(sublevel->Target.Count)},
                                 {"timer", Text(sublevel->Timer)},
                                 {"difficultyOverride", Player().DifficultyOverride()},
                                 MaxLevelBeat(),
                                 DaysActive()});
    }
}

void RestaurantEventReporter::LevelQuit() const {
    Report("LEVEL.QUIT", {Level(), MaxLevelBeat(), DaysActive()});
}

void RestaurantEventReporter::LevelShowFailReason(LevelFailType reason, int progress) const {
    Report("LEVEL.SHOWFAILREASON",
           {Level(), {"reason", Text(reason)}, MaxLevelBeat(), DaysActive(), {"progress", Text(progress)}});
}

// Carries the same values as LevelShowFailReason and the player's premium money besides.
void RestaurantEventReporter::LevelFailed(LevelFailType reason, int progress) const {
    Report(
        "LEVEL.FAILED",
        {Level(), {"reason", Text(reason)}, HatBalance(), MaxLevelBeat(), DaysActive(), {"progress", Text(progress)}});
}

void RestaurantEventReporter::LevelExtended(const std::string& itemId, bool alreadyOwned) const {
    Report("LEVEL.EXTENDED",
           {Level(), {"itemId", itemId}, {"alreadyOwned", Text(alreadyOwned)}, MaxLevelBeat(), DaysActive()});
}

// The awards and balances come from the round, so this must follow the code that settles them.
// When a reward is doubled first, "hats" shows 2 instead of 1. The level goes as a bare value
// here, unlike in the entry that Level() makes.
void RestaurantEventReporter::LevelWon(int livesUsed, bool rewardDoubled, int progress) const {
    Report("LEVEL.WON", {{"hats", Text(_round.PremiumMoneyAward)},
                         {"coins", Text(_round.CurrencyAward)},
                         {"livesUsed", Text(livesUsed)},
                         {"level", _round.LevelIndex},
                         MaxLevelBeat(),
                         DaysActive(),
                         {"coinBalance", Text(_round.CurrencyBalanceAfterRound)},
                         {"hatBalance", Text(_round.PremiumMoneyBalanceAfterRound)},
                         {"rewardDoubled", Text(rewardDoubled)},
                         {"progress", Text(progress)}});
    // The milestones belong to house 0, and ReportMilestone looks the level up in that house only.
    if (_round.HouseNumber == 0) {
        ReportMilestone(livesUsed, rewardDoubled, progress);
    }
}

void RestaurantEventReporter::ReportMilestone(int livesUsed, bool rewardDoubled, int progress) const {
    // The lookup counts from 0 and the milestones from 1. A level with number 9 in the house
    // becomes 10, which is in the list and is logged as "Level10"; number 10 becomes 11 and logs
    // nothing.
    const int number =
        ConfigPlugin::Current()->Houses.at(0).GetHouseLevelNum(_round.RestaurantNumber, _round.LevelNum) + 1;
    if (std::ranges::count(Milestones, number) > 0) {
        // Unlike LEVEL.WON, this sends the amounts, days and progress as numbers; only
        // rewardDoubled is turned into text.
        FirebaseAnalyticsPlugin::LogEvent(Format("Level{0}", number),
                                          {{"hats", _round.PremiumMoneyAward},
                                           {"coins", _round.CurrencyAward},
                                           {"livesUsed", livesUsed},
                                           MaxLevelBeat(),
                                           {"daysActive", Player().DaysActive()},
                                           {"coinBalance", _round.CurrencyBalanceAfterRound},
                                           {"hatBalance", _round.PremiumMoneyBalanceAfterRound},
                                           {"rewardDoubled", Text(rewardDoubled)},
                                           {"progress", progress}});
    }
}

// The type passes through GetBoostName, so boosts without a name of their own cannot be told apart
// in this event.
void RestaurantEventReporter::BoostAdded(BoostType boost, bool fromPause) const {
    Report("LEVEL.BOOST_ADDED",
           {{"type", GetBoostName(boost)}, {"fromPause", Text(fromPause)}, Level(), MaxLevelBeat(), DaysActive()});
}

void RestaurantEventReporter::UsedIceCream(int usages) const {
    Report("LEVEL.BOOST.USE_ICECREAM", {Level(), {"usages", usages}, MaxLevelBeat(), DaysActive()});
}

void RestaurantEventReporter::UsedPopsicle() const {
    Report("LEVEL.BOOST.USE_POPSICLE", {Level(), MaxLevelBeat(), DaysActive()});
}

// The runner calls this for any food thrown away, also in levels where the trash is allowed.
void RestaurantEventReporter::UsedTrash() const {
    Report("LEVEL.USED_TRASH", {Level(), HatBalance(), MaxLevelBeat(), DaysActive()});
}

// Both the customer and the days active go as numbers here, so the shared DaysActive entry is not
// used.
void RestaurantEventReporter::CustomerNotServed(int customerId) const {
    Report("LEVEL.CUSTOMER_NOT_SERVED", {Level(), {"customerId", customerId}, {"daysActive", Player().DaysActive()}});
}

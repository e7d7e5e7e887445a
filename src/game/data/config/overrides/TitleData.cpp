// How the back end's title data changes the configuration.

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "game/ads/AdTableRewards.h"
#include "game/data/config/Config.h"
#include "game/events/recurring/RecurringEvents.h"
#include "game/store/sales/ContentVersions.h"
#include "game/store/sales/SaleContentDownloader.h"
#include "game/store/sales/SalesManager.h"

namespace GameConfig {
namespace {

using TextUse = std::function<void(const std::string&)>;

/// One bad value must not keep the player from logging in.
void UseValue(std::string_view key, const std::optional<std::string>& text, const TextUse& use) {
    try {
        // A missing entry is no error: nothing is called, and the setting keeps its value.
        if (text) {
            use(*text);
        }
    } catch (const std::exception& error) {
        Log::Error("The title data \"{}\" is malformed and is ignored: {}", key, error.what());
    }
}

TextUse IntInto(int& field) {
    // Captures the field by reference, so the function must not outlive it. If the parsing throws,
    // the field is untouched and UseValue logs the error.
    return [&field](const std::string& text) { field = Strings::ParseInt(text); };
}

template <class T>
TextUse JsonInto(T& field) {
    // Unlike a number, a text for which Parse returns nothing resets the field to an empty record.
    return [&field](const std::string& text) { field = Json::Parse<T>(text).value_or(T()); };
}

/// A tester's setting, which counts for one login.
std::optional<std::string> TakeCheatContentVersions() {
    constexpr std::string_view Key = "CheatContentVersions";
    if (!Preferences::HasKey(Key)) {
        return std::nullopt;
    }
    std::string text = Preferences::GetString(Key);
    // The key is deleted and saved before the text is used, so even a malformed setting is gone at
    // the next login.
    Preferences::DeleteKey(Key);
    Preferences::Save();
    return text;
}

void StartSaleContent(const std::string& contentVersions) {
    const std::optional<ContentVersions> versions = Json::Parse<ContentVersions>(contentVersions);
    if (versions && versions->SaleContent) {
        SaleContentDownloader::Initialize(versions->SaleContent->BestVersion());
    }
}

} // namespace

void Config::SetGameDataFromServer(TitleData data) {
    // Must come first, since `take` looks its entries up in the stored data.
    _playfabTitleData = std::move(data);
    const auto take = [this](const std::string& key, const TextUse& use) {
        UseValue(key, TryGetPlayFabTitleData(key), use);
    };

    take("Mr8Chance", IntInto(Mr8Chance));
    take("starterPackTime", IntInto(StarterPackTime));
    take("WeeklyChallenge", JsonInto(WeeklyChallenges));
    take("WeeklyChallengeRewards", JsonInto(WeeklyRewardTables));
    take("bonusLevels", JsonInto(BonusLevels));
    take("seasonalEvents", JsonInto(SeasonalEventDefinitions));
    take("AdExperienceConfig", JsonInto(AdExperience));
    // Sales need both entries; triggers without "NewSalesData" have no effect here.
    if (const std::optional<std::string> triggers = TryGetPlayFabTitleData("NewSaleTriggers")) {
        take("NewSalesData", [&](const std::string& sales) { SalesManager::SetTitleData(sales, *triggers); });
    }
    // A tester's setting replaces the server's versions completely. If it is malformed, the
    // server's entry is not used instead.
    if (const std::optional<std::string> cheat = TakeCheatContentVersions()) {
        UseValue("CheatContentVersions", cheat, StartSaleContent);
    } else {
        take("ContentVersions", StartSaleContent);
    }
    take("MainScreenAdRewards", AdTableRewards::SetOddsTable);
    take("RecurringEventsSchedule", RecurringEvents::TitleDataLoaded);
}

} // namespace GameConfig

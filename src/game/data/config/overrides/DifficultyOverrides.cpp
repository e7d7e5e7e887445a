/*
 * Downloads the difficulty table that an engagement resource names and writes one of its sets over
 * the sublevels of the current configuration. The routine picks the file and the set, waits for
 * the download and hands the text to UpdateConfig. There all rows are parsed before the first
 * change, so a malformed row throws while the configuration is still as it was. The changes are
 * made in place, and a difficulty map built earlier keeps its old ratings until it is built again.
 */
#include "game/data/config/overrides/DifficultyOverrides.h"

#include "engine/core/Strings.h"
#include "engine/platform/HttpClient.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/config/overrides/ResourceValues.h"
#include "providers/engagement/EngagementResources.h"

#include <ranges>

namespace GameConfig {
namespace {

using Entry = DifficultyOverrides::DifficultyOverridesEntry;

// The columns before this one hold the four parts of the address and the parameter's name.
constexpr std::size_t FirstSetColumn = 5;
// Leaves room for ten sets, A to J.
constexpr std::size_t MaxColumns = 15;
constexpr char NoSet = '.';
/// Keeps a wild number within an int, also once it is turned into milliseconds.
constexpr float LargestValue = 1'000'000;

void SetParameter(Sublevel& sublevel, std::string_view parameter, float value) {
    // Both maps hold pointers into this one sublevel, so they are built anew for each call.
    const std::map<std::string_view, float*> fractional = {
        {"spawn", &sublevel.Spawn},     {"min_spawn", &sublevel.MinSpawn},     {"max_spawn", &sublevel.MaxSpawn},
        {"density", &sublevel.Density}, {"min_density", &sublevel.MinDensity}, {"max_density", &sublevel.MaxDensity},
    };
    const std::map<std::string_view, int*> whole = {
        {"wait", &sublevel.Wait},   {"min_wait", &sublevel.MinWait},       {"max_wait", &sublevel.MaxWait},
        {"time", &sublevel.Timer},  {"first_spawn", &sublevel.FirstSpawn}, {"target_count", &sublevel.Target.Count},
        {"combo", &sublevel.Combo},
    };
    // Has to precede the cast, since converting a float outside the range of int is undefined. At
    // the limit, a million seconds make 1,000,000,000 milliseconds, which still fits.
    value = std::clamp(value, -LargestValue, LargestValue);
    // Parameters in the second map lose their fraction: 2.9 is stored as 2 for "wait" but as 2.9
    // for "spawn". A name in neither map changes nothing.
    if (fractional.contains(parameter)) {
        *fractional.at(parameter) = value;
    } else if (whole.contains(parameter)) {
        *whole.at(parameter) = static_cast<int>(value);
    }
}

} // namespace

Entry Entry::CreateFromStringArray(const Csv::Row& fields) {
    // Five columns are enough to pass; such a row has no sets, and UpdateConfig then warns about
    // it.
    if (fields.size() < FirstSetColumn) {
        throw FormatError(Strings::Join(fields, ","), "a row of a difficulty table");
    }
    Entry entry{.Address = {Strings::ParseInt(fields[0]), Strings::ParseInt(fields[1]), Strings::ParseInt(fields[2]),
                            Strings::ParseInt(fields[3])},
                .Parameter = std::string(Strings::Trim(fields[4]))};
    for (char set = 'A'; const std::string& cell : fields | std::views::drop(FirstSetColumn)) {
        entry.Overrides[set++] = Strings::ParseFloat(cell);
    }
    return entry;
}

std::string Entry::ToString() const {
    std::string text = fmt::format("HouseNum: {}, RestaurantNum: {}, LevelNum: {}, SublevelNum: {}, Parameter: {}",
                                   Address.House, Address.Restaurant, Address.Level, Address.Sublevel, Parameter);
    for (const auto& [set, value] : Overrides) {
        text += fmt::format("\n  {}: {}", set, value);
    }
    return text;
}

void DifficultyOverrides::ApplySwrveResource(Component& caller, const EngagementResource& resource) {
    caller.StartRoutine(CoApplySwrveResource(caller, resource));
}

// Takes the resource by value because the routine goes on after ApplySwrveResource has returned,
// and still reads the paddings once the download is done.
Routine DifficultyOverrides::CoApplySwrveResource(Ref<Component> caller, EngagementResource resource) {
    const std::string fileName = GetPlainName(resource, "csvFilename");
    // Without a file name, or with NoSet as the set, the routine ends before any request and the
    // configuration stays untouched.
    const char set = fileName.empty() ? NoSet : GetLetter(resource, "difficultySet");
    if (set == NoSet) {
        co_return;
    }
    const HttpRequest request =
        HttpClient::Get(*caller, ConfigPlugin::OnlineConfigsPath() + Strings::EscapeUrl(fileName));
    co_await request;
    // An empty body changes nothing, not even the paddings. The configuration is looked up after
    // the wait, so the one current at that moment is changed.
    if (const std::string& csv = request.Response().body; !csv.empty()) {
        UpdateConfig(*ConfigPlugin::Current(), csv, set,
                     {.likesMin = resource.GetAttribute("likesPaddingMin", 0),
                      .likesMax = resource.GetAttribute("likesPaddingMax", 0),
                      .dishesMin = resource.GetAttribute("dishesPaddingMin", 0),
                      .dishesMax = resource.GetAttribute("dishesPaddingMax", 0)});
    }
}

void DifficultyOverrides::UpdateConfig(Config& config, std::string_view csv, char difficultySet,
                                       const Paddings& paddings) {
    // Rows are applied in file order, so a later row for the same sublevel and parameter wins. An
    // address that finds no sublevel is passed over without a message.
    for (const Entry& entry : GetDifficultyOverridesEntries(csv)) {
        if (!entry.Overrides.contains(difficultySet)) {
            Log::Warning("DifficultyOverrides: Got told to use difficultySet '{}' which doesn't exist for entry:\n{}",
                         difficultySet, entry.ToString());
        } else if (Sublevel* sublevel = config.EditSublevel(entry.Address)) {
            SetParameter(*sublevel, entry.Parameter, entry.Overrides.at(difficultySet));
        }
    }
    // Written even if no row matched, and a padding that the resource leaves out arrives here as
    // 0. DifficultyMap::GetNumCustomers adds these to "likes" and "dishes" targets.
    config.General.LikesPaddingMin = paddings.likesMin;
    config.General.LikesPaddingMax = paddings.likesMax;
    config.General.DishesPaddingMin = paddings.dishesMin;
    config.General.DishesPaddingMax = paddings.dishesMax;
}

std::vector<Entry> DifficultyOverrides::GetDifficultyOverridesEntries(std::string_view csv) {
    std::vector<Entry> entries;
    // The first row is dropped unread as the heading, so a table without one would lose its first
    // entry.
    for (const Csv::Row& row : Csv::Parse(csv, {.maxColumns = MaxColumns}) | std::views::drop(1)) {
        entries.push_back(Entry::CreateFromStringArray(row));
    }
    return entries;
}

} // namespace GameConfig

/*
 * Changes the smaller records of the save in `_saved`, such as the avatar, the bundles and the
 * completed events, and passes the key with the record's new text to `Write`. That text has to be
 * in the form in which `SavedValues::Read` takes the key: JSON for the records, bare text for the
 * difficulty id and the rating flag. Tutorials differ: their two setters change the list in memory
 * and contain no write.
 */
#include "engine/assets/Json.h"
#include "engine/core/Strings.h"
#include "engine/platform/DeviceClock.h"
#include "game/data/config/records/Lookup.h"
#include "game/data/save/Profile.h"
#include "game/data/save/SaveKeys.h"
#include "game/store/sales/SalesManager.h"

namespace PlayerData {

bool Profile::IsTutorialComplete(std::string_view id) const {
    return std::ranges::count(_saved.completeTutorials, id) > 0;
}

// The report goes out once for an id, as a repeated call finds it in the list. The id "intro" is
// reported as "TUTORIAL.INTRO.COMPLETED".
void Profile::SetTutorialComplete(const std::string& id) {
    if (!IsTutorialComplete(id)) {
        Report(fmt::format("TUTORIAL.{}.COMPLETED", Strings::ToUpper(id)),
               {{"maxLevelBeat", MaxLevelBeat()}, {"daysActive", DaysActive()}});
        _saved.completeTutorials.push_back(id);
    }
}

void Profile::RemoveCompleteTutorial(const std::string& id) {
    std::erase(_saved.completeTutorials, id);
}

void Profile::SetTutorialCharacter(const std::string& name) {
    _saved.tutorialCharacter = name;
    Write(SaveKeys::TutorialCharacter, Json::ToText(name));
}

bool Profile::IsSeasonalEventComplete(std::string_view eventId) const {
    return std::ranges::count(_saved.completeSeasonalEvents, eventId) > 0;
}

void Profile::SetSeasonalEventComplete(const std::string& eventId) {
    if (!IsSeasonalEventComplete(eventId)) {
        _saved.completeSeasonalEvents.push_back(eventId);
        Write(SaveKeys::SeasonalEvents, Json::ToText(_saved.completeSeasonalEvents));
    }
}

void Profile::SetRatingAttempted() {
    // The exchange returns the old flag, so a write follows just when it was still false.
    if (!std::exchange(_saved.ratingAttempted, true)) {
        Write(SaveKeys::RatingAttempted, "true");
    }
}

void Profile::SetDifficultyOverride(const std::string& id) {
    if (_saved.difficultyOverride != id) {
        _saved.difficultyOverride = id;
        // Bare text and not JSON, because the key is read back with `Reader::Plain`, which would
        // keep the quotes.
        Write(SaveKeys::DifficultyOverride, id);
    }
}

void Profile::SetAvatarData(std::optional<std::string> nickname, int avatarIndex) {
    _saved.avatar.NickName = std::move(nickname);
    _saved.avatar.AvatarIndex = avatarIndex;
    Write(SaveKeys::AvatarData, Json::ToText(_saved.avatar));
}

// A missing nickname or a negative index keeps the present one. With 2 changes so far, a call with
// no nickname and index 4 keeps the name, sets the index to 4 and counts 3 changes.
void Profile::UpdateAvatarData(std::optional<std::string> nickname, int avatarIndex) {
    AvatarData& avatar = _saved.avatar;
    // Set before `SetAvatarData`, which writes the whole record, so that the date and count go out
    // in the same text.
    avatar.LastChange = DeviceClock::UtcNow();
    ++avatar.Changes;
    SetAvatarData(nickname ? std::move(nickname) : avatar.NickName,
                  avatarIndex >= 0 ? avatarIndex : avatar.AvatarIndex);
}

void Profile::UpdateSomeBundleData(const std::vector<BundleData>& bundles) {
    std::vector<BundleData> merged = _saved.bundles.Bundles;
    for (const BundleData& bundle : bundles) {
        // Searches the merged list, so an id given twice ends as one entry with the later value.
        // Known A and B with new B and C give A, new B, C.
        if (BundleData* known = GameConfig::FindBy(merged, &BundleData::Id, bundle.Id)) {
            *known = bundle;
        } else {
            merged.push_back(bundle);
        }
    }
    UpdateAllBundleData(std::move(merged));
}

void Profile::UpdateAllBundleData(std::vector<BundleData> bundles) {
    _saved.bundles.Bundles = std::move(bundles);
    Write(SaveKeys::BundlesData, Json::ToText(_saved.bundles));
}

// Writes the record as it now stands in `_saved`, so a caller changes it first.
void Profile::SavePiggyBankProgress() {
    Write(SaveKeys::PiggyBankData, Json::ToText(_saved.piggyBank));
}

void Profile::SaveCustomerSettings() {
    Write(SaveKeys::CustomerSettings, Json::ToText(_saved.customerSettings));
}

void Profile::UpdateWeeklyChallenge() {
    Write(SaveKeys::WeeklyChallenges, Json::ToText(_saved.weeklyChallenges));
}

void Profile::SaveSaleData() {
    // The text comes from the sales manager, not from `_saved`; loading hands it back through
    // `LoadHandlers::SavedSaleData`.
    Write(SaveKeys::SavedSaleData, SalesManager::GetSaveData());
}

} // namespace PlayerData

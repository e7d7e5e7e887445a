/*
 * Turns one profile from the back end into labels and a house picture. House and level arrive as
 * text, are read strictly with a fallback, and count from zero, so one is added for display. The
 * date is parsed and rewritten in a short form.
 */
#include "game/frontend/account/FacebookConflictProfileView.h"

#include "engine/core/DateTime.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/store/HouseAssetsRepo.h"
#include "game/foundation/localization/Localize.h"
#include "game/services/backend/PlayFabPlugin.h"

#include <charconv>

REGISTER_COMPONENT(FacebookConflictProfileView);

namespace {

/// The back end sends numbers as text; one that does not read counts as nothing done yet.
int ReadNumber(std::string_view text, int fallback) {
    int value = fallback;
    // `from_chars` stops at the first character that does not fit, so `end` must be the end of the
    // text. "12" gives 12, while "12a", " 12", an empty text and a number too large for an int all
    // give the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

// Month comes first: 5 March 2021 becomes 03/05/2021. A text that does not parse leaves the label
// empty.
std::string ShortDate(std::string_view text) {
    const std::optional<DateTime> date = DateTime::TryParse(text);
    return date ? fmt::format("{:02}/{:02}/{:04}", date->Month(), date->Day(), date->Year()) : "";
}

} // namespace

void FacebookConflictProfileView::Describe(Schema<FacebookConflictProfileView>& schema) {
    schema.Required("chefHatsAmountLabel", &FacebookConflictProfileView::_chefHatsAmountLabel);
    schema.Required("houseImage", &FacebookConflictProfileView::_houseImage);
    schema.Required("currentHouseLabel", &FacebookConflictProfileView::_currentHouseLabel);
    schema.Required("lastLevelBeatLabel", &FacebookConflictProfileView::_lastLevelBeatLabel);
    schema.Required("createdLabel", &FacebookConflictProfileView::_createdLabel);
}

void FacebookConflictProfileView::Setup(const ProfileConflictInfo& info) {
    const int house = ReadNumber(info.MaxHouseUnlocked, 0);
    // The fallback is -1 because 0 is a real level: having beaten level 0 shows 1, and an
    // unreadable value shows 0. For the house the fallback is 0, which shows as house 1.
    const int level = ReadNumber(info.MaxLevelBeat, -1);
    _chefHatsAmountLabel->SetText(std::to_string(info.NumChefHats));
    ShowHouse(house);
    _currentHouseLabel->SetText(Utils::Localize("FB_Conflict_CurrentHouse", {std::to_string(house + 1)}));
    _lastLevelBeatLabel->SetText(Utils::Localize("FB_Conflict_LastLevel", {std::to_string(level + 1)}));
    _createdLabel->SetText(ShortDate(info.DateCreated));
}

void FacebookConflictProfileView::ShowHouse(int house) {
    const Ref<HouseAssetsRepo> repo = HouseAssetsRepo::Instance();
    // A missing repository is treated like an unknown house, and so is an entry without an icon:
    // the image is left as it is.
    const HouseAssets* assets = repo ? repo->GetAssetsForHouseNum(house) : nullptr;
    // A house this game does not know keeps the picture of the first.
    if (assets && assets->HouseIcon) {
        _houseImage->SetSprite(assets->HouseIcon);
    }
}

/*
 * Fills the achievements screen once from a list of progress, then waits to be closed. Show makes
 * a row for each achievement that the catalog knows and claims the keys; closing and destruction
 * both give them up again. The rows are not refreshed while the screen is open, so progress made
 * meanwhile appears only when it is shown anew.
 */
#include "providers/gameservices/local/PlatformAchievementsScreen.h"

#include "engine/core/Format.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "providers/gameservices/local/GameServicesCatalog.h"

REGISTER_COMPONENT(PlatformAchievementRow);
REGISTER_COMPONENT(PlatformAchievementsScreen);

namespace {

/// Locked achievements are shown faded.
constexpr Color LockedTint{0.55f, 0.55f, 0.55f, 0.6f};

} // namespace

void PlatformAchievementRow::Describe(Schema<PlatformAchievementRow>& schema) {
    schema.Required("icon", &PlatformAchievementRow::_icon);
    schema.Required("name", &PlatformAchievementRow::_name);
    schema.Required("description", &PlatformAchievementRow::_description);
    schema.Required("progress", &PlatformAchievementRow::_progress);
    schema.Required("meter", &PlatformAchievementRow::_meter);
}

void PlatformAchievementRow::Show(const GameServicesCatalog& catalog, const AchievementDefinition& definition,
                                  const AchievementProgress& progress) {
    // Without a sprite of that name the row keeps the picture its template came with.
    if (Sprite::Exists(definition.icon)) {
        _icon->SetSprite(Sprite::Load(definition.icon));
    }
    _icon->SetColor(progress.unlocked ? Color::White() : LockedTint);
    _name->SetText(GameServicesCatalog::InLanguage(definition.name));
    _description->SetText(GameServicesCatalog::InLanguage(definition.description));
    // Unlocked is tested first, so a finished achievement of many steps shows the unlocked text
    // and not its count.
    if (progress.unlocked) {
        _progress->SetText(catalog.Text("Achievements_Unlocked"));
    } else if (progress.totalSteps > 1) {
        _progress->SetText(Format(catalog.Text("Achievements_Steps"), progress.steps, progress.totalSteps));
    } else {
        _progress->SetText(catalog.Text("Achievements_Locked"));
    }
    // An unlocked achievement fills the meter whatever its count says; otherwise 3 of 4 steps give
    // 0.75. The catalog demands at least one step, so the divisor is not 0, and the casts keep the
    // division from being cut to a whole number.
    _meter->SetFillAmount(
        progress.unlocked ? 1.0f : static_cast<float>(progress.steps) / static_cast<float>(progress.totalSteps));
}

void PlatformAchievementsScreen::Describe(Schema<PlatformAchievementsScreen>& schema) {
    schema.Required("title", &PlatformAchievementsScreen::_title);
    schema.Required("summary", &PlatformAchievementsScreen::_summary);
    schema.Required("list", &PlatformAchievementsScreen::_list);
    schema.Required("row", &PlatformAchievementsScreen::_row);
    schema.Handler("Close", &PlatformAchievementsScreen::Close);
}

void PlatformAchievementsScreen::Show(const GameServicesCatalog& catalog,
                                      const std::vector<AchievementProgress>& progress) {
    _title->SetText(catalog.Text("Achievements_Title"));
    const auto unlocked = std::ranges::count(progress, true, &AchievementProgress::unlocked);
    _summary->SetText(Format(catalog.Text("Achievements_Summary"), unlocked, progress.size()));
    for (const AchievementProgress& each : progress) {
        if (const AchievementDefinition* definition = catalog.Find(each.id)) {
            _row.Instantiate<PlatformAchievementRow>(*_list)->Show(catalog, *definition, each);
        }
    }
    // OnUpdate asks for keys pressed for this component, so the claim is what lets Escape close
    // the screen.
    Input::ClaimKeys(*this);
}

void PlatformAchievementsScreen::Close() {
    Input::ReleaseKeys(*this);
    GetObject().Destroy();
}

void PlatformAchievementsScreen::OnUpdate() {
    if (Input::WasKeyPressedFor(*this, Key::Escape)) {
        Close();
    }
}

// Covers an object destroyed without Close. After Close the keys are released a second time, so
// releasing must remain harmless when nothing is claimed.
void PlatformAchievementsScreen::OnDestroy() {
    Input::ReleaseKeys(*this);
}

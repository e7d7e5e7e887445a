/*
 * Reads the achievements and the platform's texts from JSON, and checks each achievement on
 * loading, so that later code can divide by its steps and count on an English name and
 * description. Lookups hand out pointers into the catalog itself, which stay good only while its
 * list is unchanged.
 */
#include "providers/gameservices/local/GameServicesCatalog.h"

#include "engine/platform/Device.h"
#include "providers/EditedJson.h"

void AchievementDefinition::Describe(Json::Fields& fields) {
    fields("id", id);
    fields("steps", steps);
    fields("icon", icon);
    fields("name", name);
    fields("description", description);
}

void GameServicesCatalog::Describe(Json::Fields& fields) {
    fields("achievements", achievements);
    fields("texts", texts);
}

GameServicesCatalog GameServicesCatalog::Load() {
    GameServicesCatalog catalog = EditedJson::Load<GameServicesCatalog>(File);
    for (const AchievementDefinition& achievement : catalog.achievements) {
        const auto fail = [&](std::string_view why) {
            throw ContentError(fmt::format("{}: the achievement \"{}\" {}", File, achievement.id, why));
        };
        // Find gives the first match, so the second of two entries with the same id gets the
        // address of the first and fails here.
        if (achievement.id.empty() || catalog.Find(achievement.id) != &achievement) {
            fail("needs an id of its own");
        }
        if (achievement.steps < 1) {
            fail("needs at least one step");
        }
        if (!achievement.name.contains(std::string(FallbackLanguage)) ||
            !achievement.description.contains(std::string(FallbackLanguage))) {
            fail("needs a name and a description in English");
        }
    }
    return catalog;
}

const AchievementDefinition* GameServicesCatalog::Find(std::string_view id) const {
    const auto found = std::ranges::find(achievements, id, &AchievementDefinition::id);
    return found == achievements.end() ? nullptr : &*found;
}

// An unknown key comes back as itself, so a gap in the file shows on the screen as the key.
std::string GameServicesCatalog::Text(std::string_view key) const {
    const auto found = texts.find(std::string(key));
    return found == texts.end() ? std::string(key) : InLanguage(found->second);
}

std::string GameServicesCatalog::InLanguage(const PlatformText& text) {
    if (const auto found = text.find(Device::Language()); found != text.end()) {
        return found->second;
    }
    // Load checks the achievements for English but not the texts, so a text without it ends up
    // empty.
    const auto english = text.find(std::string(FallbackLanguage));
    return english == text.end() ? "" : english->second;
}

#pragma once

#include "engine/assets/Json.h"

#include <map>
#include <string>
#include <vector>

/// A text of the platform's in each language that it speaks, by the language's English name.
using PlatformText = std::map<std::string, std::string>;

/// One achievement as the game's makers set it up on the platform.
struct AchievementDefinition {
    void Describe(Json::Fields& fields);

    std::string id;
    /// 1 for an achievement that is only unlocked.
    int steps = 1;
    /// The sprite that the achievements screen shows.
    std::string icon;
    PlatformText name;
    PlatformText description;
};

/// What the platform knows of this game: its achievements and the texts of its own screens. backend/game-services.json.
struct GameServicesCatalog {
    static constexpr std::string_view File = "backend/game-services.json";
    static constexpr std::string_view FallbackLanguage = "English";

    /// Throws `ContentError` when the file is faulty or an achievement is set up wrong.
    static GameServicesCatalog Load();

    void Describe(Json::Fields& fields);

    /// Null for an id that it does not know.
    const AchievementDefinition* Find(std::string_view id) const;
    /// The platform's own text in the device's language, or in English where it has none.
    std::string Text(std::string_view key) const;
    static std::string InLanguage(const PlatformText& text);

    std::vector<AchievementDefinition> achievements;
    std::map<std::string, PlatformText> texts;
};

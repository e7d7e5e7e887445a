#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "providers/gameservices/GameServices.h"

class Image;
class Label;
struct AchievementDefinition;
struct GameServicesCatalog;

/// One achievement on the platform's achievements screen: its picture, greyed until it is unlocked, what it asks for
/// and how far the player has come. gameservices/AchievementRow.
class PlatformAchievementRow final : public Component {
public:
    static void Describe(Schema<PlatformAchievementRow>& schema);

    void Show(const GameServicesCatalog& catalog, const AchievementDefinition& definition,
              const AchievementProgress& progress);

private:
    Ref<Image> _icon;
    Ref<Label> _name;
    Ref<Label> _description;
    Ref<Label> _progress;
    Ref<Image> _meter;
};

/// The platform's own screen of the player's achievements, over everything of the game until a tap or the back key
/// closes it. gameservices/AchievementsScreen.
class PlatformAchievementsScreen final : public Component {
public:
    static constexpr const char* TemplateName = "gameservices/AchievementsScreen";

    static void Describe(Schema<PlatformAchievementsScreen>& schema);

    /// In the order in which the game's makers set them up.
    void Show(const GameServicesCatalog& catalog, const std::vector<AchievementProgress>& progress);
    void Close();

    void OnUpdate() override;
    void OnDestroy() override;

private:
    Ref<Label> _title;
    Ref<Label> _summary;
    Ref<Object> _list;
    Template _row;
};

#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Template.h"

class Sprite;

/// How a seasonal event dresses the game: assets/NAME.xml. Its texts and pictures go on the event's button, title bar
/// and help, and its templates take the place of the planner's usual buttons while a round of the event is played. A
/// template left empty keeps the usual one.
class SeasonalEvent final : public DataAsset {
public:
    static void Describe(Schema<SeasonalEvent>& schema);

    /// The configuration's `ConfigName` of the event.
    std::string Name;
    std::string HelpKey;
    std::string TitleKey;
    Asset<Sprite> TitleBarIcon;
    Template ButtonContent;
    Template BackgroundOverlay;

    Template LevelButton;
    Template Envelope;
    Template CrateButton;
    Template HouseButton;
    Template ThemeButton;
    Template BonusLevelButton;
};

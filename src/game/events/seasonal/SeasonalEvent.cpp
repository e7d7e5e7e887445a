/*
 * Ties a seasonal event's name, texts, pictures and button templates to the fields of its data
 * asset. Only the name is required, as it links the asset to the configured event; an event may
 * leave out the rest and dress just part of the game.
 */
#include "game/events/seasonal/SeasonalEvent.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"

REGISTER_DATA_ASSET(SeasonalEvent);

void SeasonalEvent::Describe(Schema<SeasonalEvent>& schema) {
    schema.Required("name", &SeasonalEvent::Name);
    schema.Field("helpKey", &SeasonalEvent::HelpKey);
    schema.Field("titleKey", &SeasonalEvent::TitleKey);
    schema.Field("titleBarIcon", &SeasonalEvent::TitleBarIcon);
    schema.Field("buttonContent", &SeasonalEvent::ButtonContent);
    schema.Field("backgroundOverlay", &SeasonalEvent::BackgroundOverlay);
    schema.Field("levelButton", &SeasonalEvent::LevelButton);
    schema.Field("envelope", &SeasonalEvent::Envelope);
    schema.Field("crateButton", &SeasonalEvent::CrateButton);
    schema.Field("houseButton", &SeasonalEvent::HouseButton);
    schema.Field("themeButton", &SeasonalEvent::ThemeButton);
    schema.Field("bonusLevelButton", &SeasonalEvent::BonusLevelButton);
}

/*
 * Fills a house button with its picture from a sprite bank and remembers which house and location
 * it stands for.
 */
#include "game/worldmap/HouseButton.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/foundation/widgets/SpriteBank.h"

REGISTER_COMPONENT(HouseButton);
REGISTER_COMPONENT(HouseEnterButton);

void HouseButton::Describe(Schema<HouseButton>& schema) {
    schema.Inherit<PolaroidButton>();
    schema.Required("houseImage", &HouseButton::_houseImage);
    schema.Required("spriteBank", &HouseButton::_spriteBank);
}

void HouseButton::SetButton(int houseNumber, int location) {
    _houseNumber = houseNumber;
    _location = location;
    // Neither reference is checked here, which is why the schema requires both.
    _houseImage->SetSprite(_spriteBank->GetSprite(houseNumber));
    // Has to follow SetSprite, since the native size is that of the sprite now set.
    _houseImage->SetNativeSize();
}

void HouseButton::GiveLetter() {
    Log::Info("Got Letter {0} ", _location);
}

void HouseEnterButton::Describe(Schema<HouseEnterButton>& schema) {
    schema.Required("houseImage", &HouseEnterButton::_houseImage);
}

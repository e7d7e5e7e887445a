/*
 * Picks the sprite whose entry names the current language and puts it on the image of the same
 * object. It runs at creation and again from the manager after each change of language.
 */
#include "game/foundation/localization/LocalizedImage.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/foundation/localization/LocalizationManager.h"

REGISTER_COMPONENT(LocalizedImage);

void LocalizedImageEntry::Describe(Schema<LocalizedImageEntry>& schema) {
    schema.Required("language", &LocalizedImageEntry::language);
    schema.Required("sprite", &LocalizedImageEntry::sprite);
}

void LocalizedImage::Describe(Schema<LocalizedImage>& schema) {
    schema.Field("entries", &LocalizedImage::_entries);
}

void LocalizedImage::Refresh() {
    const Ref<Image> image = GetComponent<Image>();
    // With no image, manager or entries the image stays as it is; the check for entries also
    // guards `front()` below.
    if (!image || !LocalizationManager::IsNotNull() || _entries.empty()) {
        return;
    }
    const auto entry =
        std::ranges::find(_entries, LocalizationManager::Instance()->Language(), &LocalizedImageEntry::language);
    image->SetSprite(entry == _entries.end() ? _entries.front().sprite : entry->sprite);
    // Must follow SetSprite, because the size is taken from the new sprite.
    image->SetNativeSize();
}

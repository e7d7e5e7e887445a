/*
 * Finds sprites by name through `SpriteBank`, over the list filled in from the schema. A miss is
 * logged and still returned as null, so callers must check the result.
 */
#include "game/foundation/widgets/UI_Repo.h"

#include "engine/scene/Schema.h"
#include "game/foundation/widgets/SpriteBank.h"

REGISTER_COMPONENT(UI_Repo);

void UI_Repo::Describe(Schema<UI_Repo>& schema) {
    schema.Field("spriteAssets", &UI_Repo::_spriteAssets);
}

Asset<Sprite> UI_Repo::GetSpriteAsset(std::string_view name) const {
    Asset<Sprite> sprite = SpriteBank::Find(_spriteAssets, name);
    if (!sprite) {
        Log::Warning("Did not find image named {} in the UI Repo", name);
    }
    return sprite;
}

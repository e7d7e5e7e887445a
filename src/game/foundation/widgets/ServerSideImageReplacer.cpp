/*
 * Requests a named sprite from the sale content at the start and hands it to the image beside this
 * component when the answer comes.
 */
#include "game/foundation/widgets/ServerSideImageReplacer.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "game/store/sales/SaleContentDownloader.h"

REGISTER_COMPONENT(ServerSideImageReplacer);

void ServerSideImageReplacer::Describe(Schema<ServerSideImageReplacer>& schema) {
    schema.Required("imageName", &ServerSideImageReplacer::_imageName);
}

void ServerSideImageReplacer::OnStart() {
    SaleContentDownloader::GetAsset(_imageName, {this, &ServerSideImageReplacer::Replace});
}

void ServerSideImageReplacer::Replace(Asset<Sprite> sprite) {
    // A missing sprite leaves the image with the picture it already has.
    if (!sprite) {
        Log::Warning("Did not find {} in Sale Content Bundle", _imageName);
        return;
    }
    GetComponent<Image>()->SetSprite(std::move(sprite));
}

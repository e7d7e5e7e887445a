/*
 * Loads a character by name from the sale content and places it under this object. The request
 * runs in a routine, and the answer arrives in `AddCharacter`.
 */
#include "game/foundation/widgets/RuzedAvurerController.h"

#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/scene/Schema.h"
#include "game/store/sales/SaleContentDownloader.h"

REGISTER_COMPONENT(RuzedAvurerController);

void RuzedAvurerController::Describe(Schema<RuzedAvurerController>& schema) {
    schema.Field("characterAssetName", &RuzedAvurerController::_characterAssetName);
    schema.Handler("LoadAnimation", &RuzedAvurerController::LoadAnimation);
}

Routine RuzedAvurerController::CoLoadAnimation() {
    // This component may start before the downloader exists, so the request waits for its
    // instance.
    co_await Until([] { return bool(SaleContentDownloader::Instance()); });
    SaleContentDownloader::GetPrefab(_characterAssetName, {this, &RuzedAvurerController::AddCharacter});
}

void RuzedAvurerController::AddCharacter(const Template& character) {
    // On failure the reference keeps its earlier value, empty if no figure has come yet.
    if (!character) {
        Log::Warning("Did not find {} in Sale Content Bundle", _characterAssetName);
        return;
    }
    // After a repeated load the reference points to the newest figure.
    _skeletonGraphic = character.Instantiate<SkeletonGraphic>(GetObject());
}

/*
 * Fills the list in which the header's look-up finds an item's texts and icon.
 */
#include "game/data/store/StoreItemInfoRepo.h"

#include "engine/scene/Schema.h"

REGISTER_COMPONENT(StoreItemInfoRepo);

void StoreItemInfoRepo::Describe(Schema<StoreItemInfoRepo>& schema) {
    schema.Field("storeItems", &StoreItemInfoRepo::_storeItems);
}

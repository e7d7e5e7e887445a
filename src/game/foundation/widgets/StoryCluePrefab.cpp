/*
 * Sets the label to the localized text of its key once, when the object is created; later changes
 * to the key do not reach the label.
 */
#include "game/foundation/widgets/StoryCluePrefab.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"

REGISTER_COMPONENT(StoryCluePrefab);

void StoryCluePrefab::Describe(Schema<StoryCluePrefab>& schema) {
    schema.Required("descText", &StoryCluePrefab::_descText);
    schema.Required("descLocKey", &StoryCluePrefab::_descLocKey);
}

void StoryCluePrefab::OnCreate() {
    _descText->SetText(Utils::Localize(_descLocKey));
}

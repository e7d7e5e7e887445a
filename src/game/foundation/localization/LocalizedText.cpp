/*
 * Looks up one key in one table and writes the text to a label on or below its object. It runs at
 * creation and again whenever the manager changes the language.
 */
#include "game/foundation/localization/LocalizedText.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/WorldLabel.h"
#include "game/foundation/localization/LocalizationManager.h"

REGISTER_COMPONENT(LocalizedText);

namespace {

// A Label anywhere below is preferred to a WorldLabel, even a nearer one. Null when there is
// neither.
TextBlock* LabelOf(const Object& object) {
    if (const Ref<Label> label = object.GetComponentInChildren<Label>(Include::Inactive)) {
        return label.Get();
    }
    return object.GetComponentInChildren<WorldLabel>(Include::Inactive).Get();
}

} // namespace

void LocalizedText::Describe(Schema<LocalizedText>& schema) {
    schema.Required("key", &LocalizedText::_key);
    schema.Field("dictionary", &LocalizedText::_dictionary);
}

void LocalizedText::Validate() const {
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    const std::string_view language = manager ? manager->Language() : LocalizationManager::DefaultLanguage;
    // Only the key must exist. A key whose text is empty in this language passes, so a missing
    // translation is no error.
    if (!LocalizationDictionary::Of(_dictionary, language)->Find(_key)) {
        throw std::invalid_argument(fmt::format("there is no text \"{}\" in {}", _key, _dictionary));
    }
    if (!LabelOf(GetObject())) {
        throw std::invalid_argument("there is no label to show the text");
    }
}

void LocalizedText::SetLocaltext() {
    TextBlock* label = LabelOf(GetObject());
    // Without a manager the label keeps the text that it has.
    if (label && LocalizationManager::IsNotNull()) {
        label->SetText(LocalizationManager::Instance()->GetLocalization(_key, _dictionary));
    }
}

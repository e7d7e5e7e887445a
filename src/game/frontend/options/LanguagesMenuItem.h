#pragma once

#include "engine/input/PointerHandlers.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/scene/Component.h"

class Toggle;

/// One row of the languages menu: the language's own name and a mark that is on while the game speaks it.
class LanguagesMenuItem final : public Component, public PointerClickHandler {
public:
    static void Describe(Schema<LanguagesMenuItem>& schema);

    /// The language as the localization manager names it, such as "English" or "ChineseSimplified".
    const std::string& LanguageString() const { return _languageString; }

    void UpdateToggle(std::string_view currentLanguage);

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    SystemLanguage _language = SystemLanguage::English;
    Ref<Toggle> _toggle;
    std::string _languageString;
};

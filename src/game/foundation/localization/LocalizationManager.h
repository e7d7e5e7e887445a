#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/localization/LocalizationDictionary.h"

/// Holds the game's texts in the current language: the one that the player chose, else the device's, else English.
/// Most code needs only `Utils::Localize`.
class LocalizationManager final : public Component {
public:
    static constexpr std::string_view DefaultTable = "Localizations";
    static constexpr std::string_view NarrationTable = "Narration";
    static constexpr std::string_view DefaultLanguage = "English";
    static constexpr std::string_view KeyNotFound = "Key Not Found";
    static constexpr std::string_view LanguagePrefKey = "PlayerLanguage";

    static void Describe(Schema<LocalizationManager>& schema);

    static Ref<LocalizationManager> Instance() { return _instance; }
    static bool IsNotNull() { return bool(_instance); }

    /// `KeyNotFound`, with a warning, for an unknown table or key; empty when only this language lacks the text.
    std::string GetLocalization(std::string_view key, std::string_view table = DefaultTable) const;
    bool DoesKeyExist(std::string_view key, std::string_view table = DefaultTable) const;
    /// Both in table order.
    std::vector<std::string> GetKeys(std::string_view table) const;
    std::optional<std::vector<std::string>> GetNarration(std::string_view prefix, std::string_view table) const;
    /// Of a line of narration; empty when it has none.
    std::string GetLocalizedCharacter(std::string_view key) const;
    std::string GetLocalizedMood(std::string_view key) const;

    const std::string& Language() const { return _language; }
    const std::vector<std::string>& Languages() const { return _languages; }
    const std::vector<std::string>& DictionariesList() const { return _tables; }
    bool IsLocalized() const { return _language != DefaultLanguage; }
    /// Remembers the choice and refreshes every localized text and image. An unsupported language gives English.
    void SetLanguage(std::string language);

    /// It comes first in the init scene, so that the labels there find it when they are created.
    void OnCreate() override;
    /// Every table has at least one key.
    void Validate() const override;

    static inline Event<> LanguageChangedEvent;

private:
    bool IsSupported(std::string_view language) const;
    void BuildTables();
    static void RefreshScenes();
    const LocalizationDictionary* FindTable(std::string_view table) const;
    const LocalizationDictionary::Entry* FindEntry(std::string_view key, std::string_view table) const;

    static inline Ref<LocalizationManager> _instance;

    std::vector<std::string> _tables;
    std::vector<std::string> _languages;
    bool _ignoreLocalization = false;

    std::string _language{DefaultLanguage};
    std::map<std::string, Asset<LocalizationDictionary>, std::less<>> _dictionaries;
};

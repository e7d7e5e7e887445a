/*
 * Chooses the language at creation, holds one dictionary per table and answers lookups from them.
 * A change of language swaps the dictionaries first, then updates the texts and images in the
 * scenes, and last raises the event. Lookups go through FindTable and FindEntry, which give null
 * for what is unknown and leave it to the caller whether to warn.
 */
#include "game/foundation/localization/LocalizationManager.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localization/LocalizedImage.h"
#include "game/foundation/localization/LocalizedText.h"

#include <fmt/core.h>

REGISTER_COMPONENT(LocalizationManager);

void LocalizationManager::Describe(Schema<LocalizationManager>& schema) {
    schema.Field("tables", &LocalizationManager::_tables);
    schema.Field("languages", &LocalizationManager::_languages);
    schema.Field("ignoreLocalization", &LocalizationManager::_ignoreLocalization);
}

void LocalizationManager::Validate() const {
    for (const std::string& table : _tables) {
        // Checking one language is enough, because a dictionary lists a key even where its text is
        // empty.
        if (LocalizationDictionary::Of(table, DefaultLanguage)->Keys().empty()) {
            throw std::invalid_argument(fmt::format("the table {} has no texts in text/{}/", table, table));
        }
    }
}

void LocalizationManager::OnCreate() {
    _instance = this;
    // Without tables the language stays English, whatever the preference says.
    if (_tables.empty()) {
        Log::Warning("No Localization Tables defined.");
        return;
    }
    // The device's language counts only while the player has no stored choice.
    const std::string desired = Preferences::GetString(LanguagePrefKey, Device::Language());
    // If English and German are supported and "French" is stored, the game starts in English. The
    // stored value is not changed by this.
    _language = IsSupported(desired) && !_ignoreLocalization ? desired : DefaultLanguage;
    BuildTables();
}

bool LocalizationManager::IsSupported(std::string_view language) const {
    return std::ranges::find(_languages, language) != _languages.end();
}

void LocalizationManager::BuildTables() {
    for (const std::string& table : _tables) {
        // Replaces the dictionary of the former language, so a pointer from FindTable or FindEntry
        // must not be kept across a change of language.
        _dictionaries[table] = LocalizationDictionary::Of(table, _language);
    }
}

void LocalizationManager::SetLanguage(std::string language) {
    // The language in use is neither stored again nor announced, which also spares a rebuild.
    if (_ignoreLocalization || language == _language) {
        return;
    }
    if (IsSupported(language)) {
        _language = std::move(language);
        Preferences::SetString(LanguagePrefKey, _language);
    } else {
        Log::Warning("{} is not in the supported language list", language);
        // English is used for now but not stored, so the next start still reads the earlier
        // preference.
        _language = DefaultLanguage;
    }
    // The tables must be rebuilt before the scenes are refreshed, because each label fetches its
    // text from them. The event comes last, so its listeners already find the new texts.
    BuildTables();
    Assets::FreeUnused();
    RefreshScenes();
    LanguageChangedEvent.Raise();
}

/// Inactive objects too, or a hidden label would come back in the old language.
void LocalizationManager::RefreshScenes() {
    for (const Ref<LocalizedText>& text : Scenes::FindComponents<LocalizedText>(Include::Inactive)) {
        text->SetLocaltext();
    }
    for (const Ref<LocalizedImage>& image : Scenes::FindComponents<LocalizedImage>(Include::Inactive)) {
        image->Refresh();
    }
}

const LocalizationDictionary* LocalizationManager::FindTable(std::string_view table) const {
    const auto found = _dictionaries.find(table);
    return found == _dictionaries.end() ? nullptr : found->second.get();
}

const LocalizationDictionary::Entry* LocalizationManager::FindEntry(std::string_view key,
                                                                    std::string_view table) const {
    const LocalizationDictionary* dictionary = FindTable(table);
    return dictionary ? dictionary->Find(key) : nullptr;
}

std::string LocalizationManager::GetLocalization(std::string_view key, std::string_view table) const {
    if (const auto* entry = FindEntry(key, table)) {
        return entry->text;
    }
    // The lookup has failed by now; this second one only tells a missing key from a missing table
    // for the warning.
    if (FindTable(table)) {
        Log::Warning("Did not find key {}", key);
    } else {
        Log::Warning("No Dictionary found called {}", table);
    }
    return std::string(KeyNotFound);
}

bool LocalizationManager::DoesKeyExist(std::string_view key, std::string_view table) const {
    return FindEntry(key, table) != nullptr;
}

std::vector<std::string> LocalizationManager::GetKeys(std::string_view table) const {
    const LocalizationDictionary* dictionary = FindTable(table);
    return dictionary ? dictionary->Keys() : std::vector<std::string>();
}

// An unknown table gives `nullopt`, while a known table without a matching key gives an empty
// list. From the keys "Intro_1", "Outro_1" and "Intro_2", the prefix "Intro" keeps "Intro_1" and
// "Intro_2", in that order.
std::optional<std::vector<std::string>> LocalizationManager::GetNarration(std::string_view prefix,
                                                                          std::string_view table) const {
    if (!FindTable(table)) {
        Log::Warning("Couldn't find table {}", table);
        return std::nullopt;
    }
    // GetKeys returns a copy, so erasing from it leaves the dictionary whole.
    std::vector<std::string> keys = GetKeys(table);
    std::erase_if(keys, [prefix](const std::string& key) { return !key.starts_with(prefix); });
    return keys;
}

// Unlike GetLocalization, this gives no warning for an unknown key. A line without text in the
// current language has no character either, since the dictionary does not read one for it.
std::string LocalizationManager::GetLocalizedCharacter(std::string_view key) const {
    const auto* entry = FindEntry(key, NarrationTable);
    return entry ? entry->character : "";
}

std::string LocalizationManager::GetLocalizedMood(std::string_view key) const {
    const auto* entry = FindEntry(key, NarrationTable);
    return entry ? entry->expression : "";
}

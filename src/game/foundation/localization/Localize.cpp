/*
 * Gives code a text by its key without a reference to the manager, and fills in numbered
 * placeholders. While no manager exists, the key itself serves as the text and LocalizationExists
 * gives false.
 */
#include "game/foundation/localization/Localize.h"

#include "engine/core/Strings.h"
#include "game/foundation/localization/LocalizationManager.h"

std::string Utils::LocalizeDict(std::string_view key, std::string_view table,
                                const std::vector<std::string>& replacements) {
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    std::string text = manager ? manager->GetLocalization(key, table) : std::string(key);
    if (text == LocalizationManager::KeyNotFound) {
        text = key;
    }
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        // The doubled braces stand for single ones, so `i` = 0 looks for "{0}". With "3" and "5",
        // "{0} of {1}" becomes "3 of 5".
        text = Strings::Replace(text, fmt::format("{{{}}}", i), replacements[i]);
    }
    return text;
}

std::string Utils::Localize(std::string_view key, const std::vector<std::string>& replacements) {
    return LocalizeDict(key, LocalizationManager::DefaultTable, replacements);
}

bool Utils::LocalizationExists(std::string_view key) {
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    return manager && manager->DoesKeyExist(key);
}

/*
 * Reads the JSON files of one table and keeps the texts of a single language. Load splits the
 * asset name into folder and language, and AddFile merges each file into one map for lookup and
 * one list for order. An error in one file stops the whole load and is rethrown with that file's
 * path.
 */
#include "game/foundation/localization/LocalizationDictionary.h"

#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

std::string TextOf(const nlohmann::ordered_json& entry, const std::string& member) {
    const auto found = entry.find(member);
    return found == entry.end() || found->is_null() ? "" : found->get<std::string>();
}

} // namespace

Asset<LocalizationDictionary> LocalizationDictionary::Of(std::string_view table, std::string_view language) {
    return Assets::Load<LocalizationDictionary>(fmt::format("{}/{}", table, language));
}

Asset<LocalizationDictionary> LocalizationDictionary::Load(std::string_view name) {
    // "Narration/English" gives the folder text/Narration and the language English.
    const std::size_t slash = name.rfind('/');
    auto dictionary = std::make_shared<LocalizationDictionary>();
    for (const std::string& path : Files::List(fmt::format("text/{}", name.substr(0, slash)))) {
        try {
            dictionary->AddFile(path, std::string(name.substr(slash + 1)));
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", path, error.what()));
        }
    }
    return dictionary;
}

void LocalizationDictionary::AddFile(const std::string& path, const std::string& language) {
    // The ordered type keeps the sequence of the file, which `_keys` records because the map sorts
    // its keys.
    const auto table = nlohmann::ordered_json::parse(Files::Read(path));
    for (const auto& [key, texts] : table.get_ref<const nlohmann::ordered_json::object_t&>()) {
        Entry entry{TextOf(texts, language)};
        if (!entry.text.empty()) {
            entry.character = TextOf(texts, "Character");
            entry.expression = TextOf(texts, "Expression");
        }
        // The key is stored even when its text is empty, so the set of keys is the same in every
        // language.
        if (!_data.emplace(key, std::move(entry)).second) {
            throw std::invalid_argument(fmt::format("the key \"{}\" is in another file too", key));
        }
        _keys.push_back(key);
    }
}

const LocalizationDictionary::Entry* LocalizationDictionary::Find(std::string_view key) const {
    const auto found = _data.find(key);
    // Points into the map, so it is valid only as long as the dictionary lives.
    return found == _data.end() ? nullptr : &found->second;
}

/*
 * Checks a typed nickname and names the message that refuses it, or none. NicknameFault tests the
 * length first and then asks IsProfane, which strips the text, takes the word list from GetWords
 * and turns each word into a regular expression of its look-alikes. The list is read from the JSON
 * file at the first check and then shared by all filters, since it is held in a static.
 */
#include "game/frontend/onboarding/ProfanityFilter.h"

#include "engine/assets/Files.h"
#include "engine/assets/Json.h"
#include "engine/core/Unicode.h"
#include "engine/scene/Schema.h"
#include "game/foundation/localization/LocalizationManager.h"

#include <array>
#include <regex>

REGISTER_COMPONENT(ProfanityFilter);

namespace {

/// The words of one language that no nickname may hold.
struct BadWordDefinition {
    std::string language;
    std::vector<std::string> words;

    void Describe(Json::Fields& fields) {
        fields("language", language);
        fields("words", words);
    }
};

/// The word-list file: a record for each language.
struct BadWordDictionary {
    std::vector<BadWordDefinition> RECORDS;

    void Describe(Json::Fields& fields) { fields("RECORDS", RECORDS); }
};

/// What may be typed for each lower-case letter, "a" first.
const std::array<std::vector<std::string_view>, 26> LookAlikes{{
    {"a", "A", "@"},
    {"b", "B", "I3", "l3", "i3"},
    {"c", "C", "(", "k", "K"},
    {"d", "D"},
    {"e", "E", "3"},
    {"f", "F", "ph", "pH", "Ph", "PH"},
    {"g", "G", "6"},
    {"h", "H"},
    {"i", "I", "l", "!", "1"},
    {"j", "J"},
    {"c", "C", "(", "k", "K"},
    {"l", "L", "1", "!", "i"},
    {"m", "M"},
    {"n", "N"},
    {"o", "O", "0"},
    {"p", "P"},
    {"q", "Q", "9"},
    {"r", "R"},
    {"s", "S", "$", "5"},
    {"t", "T", "7"},
    {"u", "U", "v", "V"},
    {"v", "V", "u", "U"},
    {"w", "W", "vv", "VV"},
    {"x", "X"},
    {"y", "Y"},
    {"z", "Z", "2"},
}};

/// One character that the pattern must match as it is.
std::string Literal(char character) {
    // The characters that mean something in an ECMAScript pattern. Without the backslash, the "$"
    // form of "s" would stand for the end of the text and the "(" form of "c" would open a group.
    static constexpr std::string_view Special = R"(\^$.|?*+()[]{}/-)";
    std::string literal;
    if (Special.find(character) != std::string_view::npos) {
        literal.push_back('\\');
    }
    literal.push_back(character);
    return literal;
}

/// A nickname has at least this many characters.
constexpr std::size_t ShortestNickname = 2;

} // namespace

std::optional<std::string> NicknameFault(const std::string& nickname, const ProfanityFilter& filter) {
    // The length is that of the text as typed, before any stripping, and it is judged first, so a
    // short name gets this message whatever it says.
    if (Unicode::Length(nickname) < ShortestNickname) {
        return "TutorialNameErrorShort";
    }
    if (filter.IsProfane(nickname)) {
        return "TutorialNameError";
    }
    return std::nullopt;
}

void ProfanityFilter::Describe(Schema<ProfanityFilter>& schema) {
    schema.Required("badWordsJSON", &ProfanityFilter::_badWordsJSON);
}

void ProfanityFilter::Validate() const {
    Json::Parse<BadWordDictionary>(Files::Read(_badWordsJSON));
}

bool ProfanityFilter::IsProfane(const std::string& text) const {
    // Both forms are searched because each finds what the other misses. For the word "cat",
    // "c.a.t" matches only once it is stripped, while "(at" matches only as typed, since stripping
    // removes the "(".
    const std::string stripped = RemoveSpecialCharacters(text);
    for (const std::string& word : GetWords()) {
        const std::regex pattern(ExpandBadWordToIncludeIntentionalMisspellings(word));
        if (std::regex_search(stripped, pattern) || std::regex_search(text, pattern)) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& ProfanityFilter::GetWords() const {
    // An unset optional means that the list was not loaded yet, while a set but empty one means
    // that there is nothing to check.
    std::optional<std::vector<std::string>>& words = *_badWords;
    if (!words) {
        const std::optional<BadWordDictionary> dictionary = Json::Parse<BadWordDictionary>(Files::Read(_badWordsJSON));
        const std::string language = LocalizationManager::IsNotNull()
                                         ? LocalizationManager::Instance()->Language()
                                         : std::string(LocalizationManager::DefaultLanguage);
        // Set before the search, so a file that does not parse or has no record for the language
        // leaves an empty list, and later checks do not read it again.
        words.emplace();
        for (const BadWordDefinition& definition :
             dictionary ? dictionary->RECORDS : std::vector<BadWordDefinition>()) {
            if (definition.language == language) {
                *words = definition.words;
                // The first record of the language counts; a second one for it would be ignored.
                break;
            }
        }
    }
    return *words;
}

std::string ProfanityFilter::RemoveSpecialCharacters(const std::string& text) {
    // Static, so the expression is compiled once. Case is kept: "B.a-d!" becomes "Bad!".
    static const std::regex Special("[^a-zA-Z0-9@!$]+");
    return std::regex_replace(text, Special, "");
}

std::string ProfanityFilter::ExpandBadWordToIncludeIntentionalMisspellings(const std::string& word) {
    std::string pattern;
    for (const char character : word) {
        // Only "a" to "z" can index the table. Anything else stands for itself, so a capital
        // letter in the list matches just that capital.
        if (character < 'a' || character > 'z') {
            pattern += Literal(character);
            continue;
        }
        // Each letter becomes one group: "as" gives "(?:a|A|@)(?:s|S|\$|5)". The group keeps each
        // "|" within its own letter.
        pattern += "(?:";
        const char* separator = "";
        for (const std::string_view form : LookAlikes[character - 'a']) {
            pattern += separator;
            for (const char formCharacter : form) {
                pattern += Literal(formCharacter);
            }
            separator = "|";
        }
        pattern += ")";
    }
    return pattern;
}

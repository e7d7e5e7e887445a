#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

/// Says whether a nickname is rude. Each word of the list is matched anywhere in the nickname, as typed and with all
/// but letters, digits and "@", "!" and "$" taken out, and each of its lower-case letters also matches the digits,
/// signs and pairs that are typed to look like it ("@" for "a", "ph" for "f").
class ProfanityFilter final : public Component {
public:
    static void Describe(Schema<ProfanityFilter>& schema);

    bool IsProfane(const std::string& text) const;

    /// The list of the language that was current at the first check, kept for the rest of the run. Empty when the
    /// file has none for it.
    const std::vector<std::string>& GetWords() const;
    static std::string RemoveSpecialCharacters(const std::string& text);
    /// A regular expression (ECMAScript) that finds the word and its look-alikes.
    static std::string ExpandBadWordToIncludeIntentionalMisspellings(const std::string& word);

    /// The word-list file is there and reads.
    void Validate() const override;

private:
    /// The path of the word-list file among the game's files.
    std::string _badWordsJSON;

    static inline UntilQuit<std::optional<std::vector<std::string>>> _badWords;
};

/// The key of the message that refuses a nickname: too short, or rude. None for a good one.
std::optional<std::string> NicknameFault(const std::string& nickname, const ProfanityFilter& filter);

/*
 * Checks the localized texts table by table. Run gathers the names of the tables, and CheckTable
 * then walks the English keys and compares the text of each language with the English entry. For
 * the narration table it goes on to the speaker, through SpeakerFault, and to the grouping of
 * lines into narrations, through NarrationOf. Faults go to the Inspection with the file and line
 * that WhereIs finds for the key.
 */
#include "content/check/ContentCheck.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/Files.h"
#include "engine/scene/Template.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/narration/NarrativeCharacter.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"

#include <regex>
#include <set>

namespace {

/// The places that a text fills in, such as "{0}".
std::set<std::string> PlacesIn(const std::string& text) {
    // The match stops before the closing brace, so "{0}" and "{0:N}" both give "{0". Because the
    // result is a set, order and repetition do not count: "{1} {0} {0}" has the same places as
    // "{0} {1}".
    static const std::regex Place(R"(\{\d+)");
    return {std::sregex_token_iterator(text.begin(), text.end(), Place), {}};
}

/// Every key has a text in every language, with the same places to fill in, and every line of narration has a speaker
/// whose portrait has a face for its expression, and belongs to one narration only: no narration's key may begin with
/// another's.
class TextCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        std::set<std::string> tables;
        // The table is the part of the name before the first slash, and the set keeps it once
        // however many files lie below it.
        inspection.ForEach("text", ".json",
                           [&](const std::string& name) { tables.insert(name.substr(0, name.find('/'))); });
        for (const std::string& table : tables) {
            // Caught for each table on its own, so that one that cannot be read does not keep the
            // rest from being checked.
            try {
                CheckTable(inspection, table);
            } catch (const ContentError& error) {
                inspection.Report(error.what());
            }
        }
    }

private:
    static constexpr std::string_view Languages[]{"English", "Spanish", "German"};
    static constexpr std::string_view NarrationManagerTemplate = "init/Narration";
    // Used while there is no narration manager; SpeakerFault takes an empty list to mean that
    // there is nothing to check yet.
    static inline const std::vector<Template> NoPortraits;

    static void CheckTable(Inspection& inspection, const std::string& table) {
        const auto english = LocalizationDictionary::Of(table, LocalizationManager::DefaultLanguage);
        for (const std::string& key : english->Keys()) {
            const auto report = [&](std::string_view fault) {
                inspection.Report(fmt::format("{}: {}: {}", WhereIs(table, key), key, fault));
            };
            const LocalizationDictionary::Entry& entry = *english->Find(key);
            // English is in the list too, so that a missing English text is also a fault.
            for (const std::string_view language : Languages) {
                const std::string text = LocalizationDictionary::Of(table, language)->Find(key)->text;
                if (text.empty()) {
                    report(fmt::format("there is no {} text", language));
                } else if (PlacesIn(text) != PlacesIn(entry.text)) {
                    report(fmt::format("the {} text has other places to fill in than the English one", language));
                }
            }
            if (table != LocalizationManager::NarrationTable) {
                continue;
            }
            if (entry.character.empty() || entry.expression.empty()) {
                report("a line of narration needs a Character and an Expression");
            } else if (const std::optional<std::string> fault = SpeakerFault(entry)) {
                report(*fault);
            }
            const std::string narration = NarrationOf(key);
            for (const std::string& other : english->Keys()) {
                // Lines of one narration share its key, so only different ones are compared.
                // "IntroNight" begins with "Intro", so the lines of "IntroNight" are reported, and
                // the break keeps that to one fault a line.
                if (const std::string otherNarration = NarrationOf(other);
                    otherNarration != narration && narration.starts_with(otherNarration)) {
                    report(fmt::format("its narration {} begins with the narration {}, so it would be told along with "
                                       "that",
                                       narration, otherNarration));
                    break;
                }
            }
        }
    }

    /// Whom the narration's dialog has no portrait of, or no such face for. Nothing is wrong before it has portraits.
    static std::optional<std::string> SpeakerFault(const LocalizationDictionary::Entry& entry) {
        const Template manager{std::string(NarrationManagerTemplate)};
        const std::vector<Template>& portraits =
            manager.Exists() ? manager.Prototype().GetComponent<NarrativeManager>()->Characters() : NoPortraits;
        if (portraits.empty()) {
            return std::nullopt;
        }
        if (entry.character == NarrativeDialog::PartnerSpeaker) {
            // Whichever partner the player chose.
            using Partner = ChooseTutorialCharMenu::Partner;
            // The line must work for each partner, so it is checked again with the partner's name
            // as its speaker. The first partner with a fault ends the search.
            for (const Partner partner : {Partner::Janet, Partner::Monica, Partner::Olivia}) {
                LocalizationDictionary::Entry said = entry;
                said.character = ChooseTutorialCharMenu::NameOf(partner);
                if (std::optional<std::string> fault = SpeakerFault(said)) {
                    return fault;
                }
            }
            return std::nullopt;
        }
        for (const Template& portrait : portraits) {
            const Ref<NarrativeCharacter> speaker = portrait.Prototype().GetComponent<NarrativeCharacter>();
            // The first portrait with the speaker's name decides; a later one with the same name
            // is not looked at.
            if (speaker->CharacterName() == entry.character) {
                return speaker->HasMood(entry.expression)
                           ? std::nullopt
                           : std::optional(fmt::format("{} has no face for the Expression {}", entry.character,
                                                       entry.expression));
            }
        }
        return fmt::format("the narration has no portrait of {}", entry.character);
    }

    /// A narration is told from the keys that begin with its own, which is a line's key without the number at its end:
    /// "Intro_01" and "Intro_02" are the narration "Intro".
    static std::string NarrationOf(std::string_view key) {
        const std::size_t end = key.find_last_not_of("0123456789");
        std::string_view narration = key.substr(0, end == std::string_view::npos ? 0 : end + 1);
        while (narration.ends_with('_')) {
            narration.remove_suffix(1);
        }
        // Keys such as "01" or "_01" have nothing left at this point and stand for themselves. An
        // empty narration would not do, since every other key begins with it and would be
        // reported.
        return std::string(narration.empty() ? key : narration);
    }

    // Called only when a fault is reported, because it reads the table's files again. The quotes
    // around the key keep "Intro_1" from being found inside "Intro_10". If no file holds the key,
    // the table's folder is named instead.
    static std::string WhereIs(const std::string& table, const std::string& key) {
        for (const std::string& path : Files::List("text/" + table)) {
            const std::string text = Files::Read(path);
            if (const std::size_t at = text.find('"' + key + '"'); at != std::string::npos) {
                return fmt::format("{}:{}", path, 1 + std::ranges::count(text.substr(0, at), '\n'));
            }
        }
        return "text/" + table;
    }
};

} // namespace

REGISTER_CONTENT_CHECK(TextCheck);

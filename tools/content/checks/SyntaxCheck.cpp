/*
 * Parses the XML, JSON and CSV content only to see whether it can be read, and drops the result.
 * XML relies on XmlNode's own reading. JSON and CSV each have a checker that finds the offset of
 * the problem and hands it to FailAt, which turns it into a line number and throws. A JSON or CSV
 * file therefore yields its first problem only.
 */
#include "content/check/ContentCheck.h"
#include "engine/assets/Files.h"
#include "engine/assets/Xml.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

[[noreturn]] void FailAt(std::string_view path, std::string_view text, std::size_t offset, std::string_view problem) {
    const auto line = 1 + std::ranges::count(text.substr(0, offset), '\n');
    throw ContentError(fmt::format("{}:{}: {}", path, line, problem));
}

void CheckJson(const std::string& path) {
    const std::string text = Files::Read(path);
    try {
        std::ignore = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // The library counts bytes from 1, hence the step back to an offset. Its message opens
        // with an id and a position that end at the first ": ", and these are cut off because
        // FailAt gives the line.
        const std::string_view message = error.what();
        FailAt(path, text, error.byte - 1, message.substr(message.find(": ") + 2));
    }
}

/// The game's reader takes an unclosed quote without complaint, and with it every row that follows.
void CheckCsv(const std::string& path) {
    const std::string text = Files::Read(path);
    std::optional<std::size_t> opening;
    for (std::size_t quote = text.find('"'); quote != std::string::npos; quote = text.find('"', quote + 1)) {
        // A doubled quote needs no case of its own: in "a""b" the quote at offset 2 closes because
        // a quote follows it, and the one at 3 opens again.
        if (!opening) {
            opening = quote;
        } else if (quote + 1 == text.size() || std::string_view("\",\r\n").find(text[quote + 1]) != std::string::npos) {
            opening.reset();
        } else {
            // Other text follows, so this quote cannot end the field. The opening stays set and is
            // reported, often lines earlier, where the missing quote belongs.
            break;
        }
    }
    if (opening) {
        FailAt(path, text, *opening, "this quote is not closed at the end of its field");
    }
}

/// Makes sure that every XML file and table is at least well formed, whoever reads it.
class SyntaxCheck final : public ContentCheck {
public:
    void Run(Inspection& inspection) const override {
        inspection.ForEach("", ".xml", [](const std::string& name) { XmlNode::Read(name + ".xml"); });
        inspection.ForEach("", ".json", [](const std::string& name) { CheckJson(name + ".json"); });
        inspection.ForEach("", ".csv", [](const std::string& name) { CheckCsv(name + ".csv"); });
    }
};

} // namespace

REGISTER_CONTENT_CHECK(SyntaxCheck);

#include "engine/ui/text/Markup.h"

#include "engine/core/Unicode.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::string_view OpenBold = "<b>";
constexpr std::string_view CloseBold = "</b>";
constexpr std::string_view OpenColor = "<color=";
constexpr std::string_view CloseColor = "</color>";
constexpr std::size_t LongestColor = std::string_view("#rrggbbaa").size();

/// Has no width and allows no line break, so after a '<' its only effect is to spoil the tag.
constexpr char32_t WordJoiner = U'\u2060';

/// The game's own shades, which are easier on the eye than pure primaries.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> NamedColors{{
    {"black", "#5a3426"},
    {"blue", "#3678bd"},
    {"cyan", "#8fd8f4"},
    {"green", "#3d8f2c"},
    {"orange", "#f09a1e"},
    {"purple", "#9570e0"},
    {"red", "#f2594b"},
    {"white", "#ffffff"},
    {"yellow", "#ffe27a"},
}};

std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, digits] : NamedColors) {
        if (value == name) {
            return Color::FromHex(digits);
        }
    }
    return value.starts_with('#') ? Color::FromHex(value) : std::nullopt;
}

bool CouldBeginColor(std::string_view value) {
    return value.size() <= LongestColor &&
           std::ranges::all_of(value, [](unsigned char c) { return c == '#' || std::isalnum(c) != 0; });
}

/// Whether `rest`, the end of a text, would become a tag if more were typed.
bool IsHalfTypedTag(std::string_view rest) {
    if (rest.starts_with(OpenColor)) {
        return CouldBeginColor(rest.substr(OpenColor.size()));
    }
    return std::ranges::any_of(std::array{OpenBold, CloseBold, OpenColor, CloseColor},
                               [rest](std::string_view tag) { return tag.starts_with(rest); });
}

/// The tags that are open at some point of a text.
class OpenTags {
public:
    /// Takes in the tag that `rest` begins with and answers its length in bytes, or 0 when there is none.
    std::size_t Read(std::string_view rest) {
        if (rest.starts_with(OpenBold)) {
            ++_boldDepth;
            return OpenBold.size();
        }
        if (rest.starts_with(CloseBold)) {
            _boldDepth = std::max(_boldDepth - 1, 0);
            return CloseBold.size();
        }
        if (rest.starts_with(CloseColor)) {
            if (!_colors.empty()) {
                _colors.pop_back();
            }
            return CloseColor.size();
        }
        if (IsHalfTypedTag(rest)) {
            return rest.size();
        }
        return rest.starts_with(OpenColor) ? ReadColorTag(rest) : 0;
    }

    StyledCharacter Style(char32_t codePoint) const {
        return {codePoint, _boldDepth > 0, _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    std::size_t ReadColorTag(std::string_view rest) {
        const std::string_view value = rest.substr(OpenColor.size(), LongestColor + 1);
        const std::size_t end = value.find('>');
        const std::optional<Color> color =
            end == std::string_view::npos ? std::nullopt : ReadColor(value.substr(0, end));
        if (!color) {
            return 0;
        }
        _colors.push_back(*color);
        return OpenColor.size() + end + 1;
    }

    int _boldDepth = 0;
    std::vector<Color> _colors;
};

} // namespace

namespace Markup {

void Parse(std::string_view text, std::vector<StyledCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t tagLength = text[offset] == '<' ? tags.Read(text.substr(offset)) : 0;
        if (tagLength > 0) {
            offset += tagLength;
        } else if (const char32_t codePoint = Unicode::Next(text, offset); codePoint != WordJoiner) {
            characters.push_back(tags.Style(codePoint));
        }
    }
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char byte : text) {
        escaped.push_back(byte);
        if (byte == '<') {
            Unicode::Append(escaped, WordJoiner);
        }
    }
    return escaped;
}

std::string Strip(std::string_view text) {
    std::vector<StyledCharacter> characters;
    Parse(text, characters);
    std::string plain;
    for (const StyledCharacter& character : characters) {
        Unicode::Append(plain, character.codePoint);
    }
    return plain;
}

} // namespace Markup

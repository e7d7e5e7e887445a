/*
 * Cuts one element out of an SVG file and prints it as a drawing of its own. Style sheets are
 * copied first, then the element's ancestors as groups, then the element with its children.
 * Attributes and styles pass through `Rewrite`, which swaps tokens and has `CopyDefinition` fetch
 * what they refer to; that copy is rewritten too, so chains of references are followed to their
 * end.
 */
#include "content/art/DrawingExtractor.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

// The cast is needed because `isalnum` is undefined for negative characters, such as the bytes of
// UTF-8 text.
bool IsTokenCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '-' || character == '_';
}

bool IsRoot(pugi::xml_node element) {
    return element.parent().type() == pugi::node_document;
}

// `find_node` looks only at descendants, so the element itself is tested separately. The attribute
// counts even when its value is blank.
bool IsOrHoldsSprite(pugi::xml_node element) {
    const auto isSprite = [](pugi::xml_node node) { return !node.attribute("data-sprite").empty(); };
    return isSprite(element) || !element.find_node(isSprite).empty();
}

/// Whether an attribute has a say in the picture. The root's box is written anew when the sprite is drawn.
bool IsDrawn(pugi::xml_node element, std::string_view attribute) {
    const bool sizesRoot = attribute == "viewBox" || attribute == "width" || attribute == "height";
    return !attribute.starts_with("data-") && !(sizesRoot && IsRoot(element));
}

// "translate(10 20) scale(2)" leaves " scale(2)". A translate further along is kept, and so is a
// text without a closing bracket, since `npos` + 1 is 0.
std::string_view WithoutLeadingTranslate(std::string_view transform) {
    return transform.starts_with("translate") ? transform.substr(transform.find(')') + 1) : transform;
}

bool EndsInUrlOpening(std::string_view text) {
    return text.ends_with("url(") || text.ends_with("url('") || text.ends_with("url(\"");
}

} // namespace

std::string DrawingExtractor::Extract(std::span<const SvgFile* const> files, pugi::xml_node element,
                                      const Swaps& swaps) {
    DrawingExtractor extractor(files, swaps);
    extractor.CopyStyleSheets();
    // The innermost copied ancestor becomes the parent, so the element still inherits attributes
    // such as fill from its groups.
    extractor.CopyTree(element, extractor.CopyAncestors(element));
    std::ostringstream text;
    extractor._result.print(text, "", pugi::format_raw);
    return text.str();
}

// The keys of the swaps must be in this form, with the "#" and in lower case, so that "#FFAA00"
// and "#ffaa00" find the same entry.
std::string DrawingExtractor::SwapKey(std::string token) {
    std::ranges::transform(token, token.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return token;
}

// `_definitions` is made inside `_result`, which must therefore be initialised before it.
DrawingExtractor::DrawingExtractor(std::span<const SvgFile* const> files, const Swaps& swaps)
    : _files(files), _swaps(swaps), _definitions(_result.append_child("defs")) {}

void DrawingExtractor::CopyStyleSheets() {
    // The nearest file's rules come last, where they win.
    for (auto file = _files.rbegin(); file != _files.rend(); ++file) {
        for (const pugi::xml_node element : (*file)->Elements()) {
            if (std::string_view(element.name()) == "style") {
                // Not a link, so a colour or an "#id" selector in the rules isn't looked up as a
                // definition; only a "url(" before the token does that.
                const std::string rules = Rewrite(element, element.text().get(), false);
                _definitions.append_child("style").text() = rules.c_str();
            }
        }
    }
}

// Climbs to the root first and copies on the way back, so the outermost group is made first. The
// root has no ancestors and goes straight into the result.
pugi::xml_node DrawingExtractor::CopyAncestors(pugi::xml_node element) {
    if (IsRoot(element)) {
        return _result;
    }
    pugi::xml_node copy = CopyElement(element.parent(), CopyAncestors(element.parent()));
    copy.set_name("g"); // A sprite is drawn even when it lies among the definitions.
    return copy;
}

// Definitions, styles and variants are skipped with all they hold; definitions come in only when
// something refers to them. Text and other nodes that aren't elements are copied as they are.
void DrawingExtractor::CopyTree(pugi::xml_node original, pugi::xml_node parent) {
    const std::string_view name = original.name();
    if (original.type() != pugi::node_element) {
        parent.append_copy(original);
    } else if (name != "defs" && name != "style" && name != "variant") {
        const pugi::xml_node copy = CopyElement(original, parent);
        for (const pugi::xml_node child : original.children()) {
            CopyTree(child, copy);
        }
    }
}

pugi::xml_node DrawingExtractor::CopyElement(pugi::xml_node original, pugi::xml_node parent) {
    pugi::xml_node copy = parent.append_child(IsRoot(original) ? "g" : original.name());
    for (const pugi::xml_attribute attribute : original.attributes()) {
        const std::string_view name = attribute.name();
        if (IsDrawn(original, name)) {
            // A leading translate on a sprite, or on a group that holds one, only places it on the
            // sheet, and is dropped. Inside a sprite it is part of the picture and stays.
            const bool laysOutSheet = name == "transform" && IsOrHoldsSprite(original);
            const std::string_view value =
                laysOutSheet ? WithoutLeadingTranslate(attribute.value()) : attribute.value();
            const std::string rewritten = Rewrite(original, value, name.ends_with("href"));
            copy.append_attribute(attribute.name()) = rewritten.c_str();
        }
    }
    return copy;
}

// The id is noted before its definition is copied, so two definitions that refer to each other end
// the recursion, and a shared one is copied once.
void DrawingExtractor::CopyDefinition(pugi::xml_node user, const std::string& id) {
    if (!_defined.insert(id).second) {
        return;
    }
    // The first file that has the id wins, in line with the style sheets, where the nearest file's
    // rules win.
    for (const SvgFile* file : _files) {
        if (const pugi::xml_node definition = file->FindById(id)) {
            CopyTree(definition, _definitions);
            return;
        }
    }
    // The fault is reported against the file that holds the referring element, so `user` must
    // belong to one of the files.
    const SvgFile* file = *std::ranges::find_if(_files, [&](const SvgFile* each) { return each->Holds(user); });
    file->Fail(user, fmt::format("nothing has the id \"{}\"", id));
}

/// Applies the swaps to every "#token" of `text`, and copies the definitions that the result refers to.
std::string DrawingExtractor::Rewrite(pugi::xml_node user, std::string_view text, bool isLink) {
    std::string result;
    for (std::size_t start = 0; (start = text.find('#')) != std::string_view::npos;) {
        result += text.substr(0, start);
        // In "fill:url(#Glow);" the token is "#Glow": it ends before the bracket, and the search
        // goes on from there.
        const auto* const end = std::find_if_not(text.begin() + start + 1, text.end(), IsTokenCharacter);
        std::string token(text.begin() + start, end);
        if (const auto swap = _swaps.find(SwapKey(token)); swap != _swaps.end()) {
            token = swap->second;
        }
        // The text before the token is already in `result`, so the opening is looked for there.
        // The lookup comes after the swap, so it is the replacement's definition that is copied,
        // not the original's.
        if (isLink || EndsInUrlOpening(result)) {
            CopyDefinition(user, token.substr(1));
        }
        result += token;
        text = {end, text.end()};
    }
    return result += text;
}

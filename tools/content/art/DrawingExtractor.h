#pragma once

#include "content/art/SvgFile.h"

#include <map>
#include <set>
#include <span>
#include <string>

/// Cuts one sprite out of an SVG file: its element, what that inherits, and only the definitions it uses.
/// The result is small, and changes only when the sprite does, which makes it the key to its cached pixels.
class DrawingExtractor {
public:
    /// Replacements for colours and references, by lower-case token: "#6cc644" to "#f2594b".
    using Swaps = std::map<std::string, std::string>;

    /// `files` are searched for definitions in order; the first holds `element`.
    static std::string Extract(std::span<const SvgFile* const> files, pugi::xml_node element, const Swaps& swaps);

    /// The form in which `Swaps` holds a token.
    static std::string SwapKey(std::string token);

private:
    DrawingExtractor(std::span<const SvgFile* const> files, const Swaps& swaps);

    void CopyStyleSheets();
    pugi::xml_node CopyAncestors(pugi::xml_node element);
    void CopyTree(pugi::xml_node original, pugi::xml_node parent);
    pugi::xml_node CopyElement(pugi::xml_node original, pugi::xml_node parent);
    void CopyDefinition(pugi::xml_node user, const std::string& id);
    std::string Rewrite(pugi::xml_node user, std::string_view text, bool isLink);

    std::span<const SvgFile* const> _files;
    const Swaps& _swaps;
    pugi::xml_document _result;
    pugi::xml_node _definitions;
    std::set<std::string> _defined;
};

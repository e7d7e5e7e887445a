/*
 * Parses an SVG file and indexes its elements by order and by id. The source text is kept beside
 * the parsed document, so that byte offsets can be turned into line numbers for error messages.
 */
#include "content/art/SvgFile.h"

#include "content/builder/Disk.h"
#include "engine/assets/ContentError.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

// `_path` is declared before `_text` and so is ready when the file is read; the parameter has been
// moved from by then.
SvgFile::SvgFile(std::filesystem::path path) : _path(std::move(path)), _text(Disk::Read(_path)) {
    const pugi::xml_parse_result result = _document.load_buffer(_text.data(), _text.size());
    if (!result) {
        throw ContentError(fmt::format("{}:{}: {}", _path.string(), LineAt(result.offset), result.description()));
    }
    Index(Root());
}

pugi::xml_node SvgFile::FindById(const std::string& id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? pugi::xml_node() : found->second;
}

std::string SvgFile::Where(pugi::xml_node node) const {
    return fmt::format("{}:{}", _path.string(), LineAt(node.offset_debug()));
}

void SvgFile::Fail(pugi::xml_node node, std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(node), message));
}

int SvgFile::LineAt(std::ptrdiff_t offset) const {
    const auto end = _text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(_text));
    return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}

void SvgFile::Index(pugi::xml_node element) {
    _elements.push_back(element);
    // `emplace` refuses an id that is already there. `Fail` works during construction because the
    // text and the document are complete by now.
    if (const pugi::xml_attribute id = element.attribute("id"); id && !_byId.emplace(id.value(), element).second) {
        Fail(element, fmt::format("the id \"{}\" is used twice", id.value()));
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            Index(child);
        }
    }
}

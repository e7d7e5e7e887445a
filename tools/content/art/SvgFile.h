#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// A parsed SVG source that can name the line of each of its elements.
class SvgFile {
public:
    /// Throws `ContentError` for malformed XML or an id that is used twice.
    explicit SvgFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return _path; }
    pugi::xml_node Root() const { return _document.document_element(); }
    /// The root and every element in it, in document order.
    const std::vector<pugi::xml_node>& Elements() const { return _elements; }
    /// The element with this id, or a null node.
    pugi::xml_node FindById(const std::string& id) const;
    bool Holds(pugi::xml_node node) const { return node.root() == _document; }

    /// "content/art/ui/Star.svg:12"
    std::string Where(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view message) const;

private:
    int LineAt(std::ptrdiff_t offset) const;
    void Index(pugi::xml_node element);

    std::filesystem::path _path;
    std::string _text;
    pugi::xml_document _document;
    std::vector<pugi::xml_node> _elements;
    std::map<std::string, pugi::xml_node> _byId;
};

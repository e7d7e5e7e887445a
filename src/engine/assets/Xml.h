#pragma once

#include "engine/assets/ContentError.h"
#include "engine/core/Parse.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// An XML element with all that is inside it. It knows where it was written, so that every complaint about content
/// can name the file and the line.
class XmlNode {
public:
    /// The root element of a file of `Files`. Both throw `ContentError`.
    static XmlNode Read(std::string_view path);
    static XmlNode FromText(std::string_view text, std::string_view fileName);

    const std::string& Name() const { return _name; }
    /// The text directly inside the element, without the white space around it.
    const std::string& Text() const { return _text; }
    const std::vector<XmlAttribute>& Attributes() const { return _attributes; }
    const std::vector<XmlNode>& Children() const { return _children; }
    /// The first child of this name, or null.
    const XmlNode* Child(std::string_view name) const;

    /// The attribute's text, or null.
    const std::string* Find(std::string_view attribute) const;
    bool Has(std::string_view attribute) const { return Find(attribute) != nullptr; }

    /// The attribute's value (see Parse.h). Throws `ContentError` when it is missing or malformed.
    template <Parsable T = std::string>
    T Get(std::string_view attribute) const {
        const std::string* text = Find(attribute);
        if (!text) {
            Fail("<" + _name + "> needs \"" + std::string(attribute) + "\"");
        }
        try {
            return Parse<T>(*text);
        } catch (const std::exception& error) {
            Fail(std::string(attribute) + ": " + error.what());
        }
    }

    template <Parsable T>
    T Get(std::string_view attribute, T fallback) const {
        return Has(attribute) ? Get<T>(attribute) : std::move(fallback);
    }

    /// Throws `ContentError` when the element has any other attribute.
    void AllowOnly(std::initializer_list<std::string_view> attributes) const;

    /// "scenes/MainMenu.xml:12"
    std::string Where() const;
    /// Throws a `ContentError` that begins with `Where()`.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class XmlReader;

    std::string _name;
    std::string _text;
    std::vector<XmlAttribute> _attributes;
    std::vector<XmlNode> _children;
    std::shared_ptr<const std::string> _file;
    int _line = 0;
};

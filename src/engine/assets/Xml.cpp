/*
 * Parses XML text with pugixml and copies it into a tree of nodes that own their strings, so the
 * parser's document can go once the root has been read. A path and a text in memory take the same
 * way: one reader for each text, which walks the elements depth first. The nodes of one text share
 * its file name and keep their own line, and lookups that fail turn these into a ContentError.
 */
#include "engine/assets/Xml.h"

#include "engine/assets/Files.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>

/// Turns one text into `XmlNode`s, counting lines as it goes.
class XmlReader {
public:
    XmlReader(std::string_view text, std::string_view fileName)
        : _text(text), _file(std::make_shared<const std::string>(fileName)) {}

    XmlNode ReadRoot() {
        pugi::xml_document document;
        // Naming the encoding keeps pugixml from converting the text, so its offsets count bytes
        // of `_text`, as LineAt needs.
        const pugi::xml_parse_result result = document.load_buffer(
            _text.data(), _text.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!result) {
            throw ContentError(fmt::format("{}:{}: {}", *_file, LineAt(result.offset), result.description()));
        }
        return ReadElement(document.document_element(), 0);
    }

private:
    /// Far more than content needs, and little enough for the stack.
    static constexpr int MaxDepth = 200;

    XmlNode ReadElement(pugi::xml_node element, int depth) {
        XmlNode node;
        node._name = element.name();
        // Only the first run of text is taken: an element that holds x, a child and then y gives
        // x.
        node._text = element.text().get();
        node._file = _file;
        node._line = LineAt(element.offset_debug());
        // Comes after the file and line are set, because Fail reports them. The root has depth 0,
        // so depth 200 still passes and 201 fails.
        if (depth > MaxDepth) {
            node.Fail("elements are nested too deeply");
        }
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // pugixml accepts a repeated attribute, so it is refused here; Find would only ever
            // see the first.
            if (node.Has(attribute.name())) {
                node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            }
            node._attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node._children.push_back(ReadElement(child, depth + 1));
            }
        }
        return node;
    }

    /// Offsets are asked for in rising order.
    int LineAt(std::ptrdiff_t offset) {
        for (const std::ptrdiff_t end = std::min(offset, std::ssize(_text)); _offset < end; ++_offset) {
            _line += _text[_offset] == '\n';
        }
        return _line;
    }

    std::string_view _text;
    std::shared_ptr<const std::string> _file;
    std::ptrdiff_t _offset = 0;
    int _line = 1;
};

XmlNode XmlNode::Read(std::string_view path) {
    return FromText(Files::Read(path), path);
}

XmlNode XmlNode::FromText(std::string_view text, std::string_view fileName) {
    return XmlReader(text, fileName).ReadRoot();
}

const XmlNode* XmlNode::Child(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &XmlNode::_name);
    // Points into `_children`, so it lasts only as long as this node keeps them.
    return found == _children.end() ? nullptr : &*found;
}

const std::string* XmlNode::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(_attributes, attribute, &XmlAttribute::name);
    return found == _attributes.end() ? nullptr : &found->value;
}

void XmlNode::AllowOnly(std::initializer_list<std::string_view> attributes) const {
    for (const XmlAttribute& attribute : _attributes) {
        if (std::ranges::find(attributes, attribute.name) == attributes.end()) {
            Fail(fmt::format("<{}> has no field \"{}\"", _name, attribute.name));
        }
    }
}

std::string XmlNode::Where() const {
    // A node that no reader has filled has no file and gives ":0".
    return fmt::format("{}:{}", _file ? *_file : "", _line);
}

void XmlNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

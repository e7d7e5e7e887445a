/*
 * Lists an element's attributes and children as unread, strikes each off when a name asks for it,
 * and notes whatever remains. Unknown names and odd flags only add a note, while malformed numbers
 * and booleans go to Reject and end the reading. The lists point into the element, which must
 * therefore outlive the reader. Nested readers share the caller's list of oddities, so all notes
 * gather in one place.
 */
#include "game/data/config/XmlFields.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// Removes and answers the first entry of that name, or null.
template <class T, class NameOf>
const T* Take(std::vector<const T*>& unread, std::string_view name, NameOf nameOf) {
    const auto found = std::ranges::find(unread, name, nameOf);
    if (found == unread.end()) {
        return nullptr;
    }
    const T* taken = *found;
    // Erasing keeps the others in document order, so repeated calls from Items fill a list in the
    // order of the file. A duplicate that is asked for once leaves its second entry unread.
    unread.erase(found);
    return taken;
}

} // namespace

XmlFields::XmlFields(const XmlNode& node, std::vector<std::string>& oddities) : _node(node), _oddities(oddities) {
    for (const XmlAttribute& attribute : node.Attributes()) {
        _unreadAttributes.push_back(&attribute);
    }
    for (const XmlNode& child : node.Children()) {
        _unreadChildren.push_back(&child);
    }
}

void XmlFields::Flag(std::string_view name, bool& field) {
    const std::string* text = TakeAttribute(name);
    // Unlike Attribute, this overwrites the field even when the attribute is absent, so a default
    // of true does not survive.
    field = text && Strings::EqualsIgnoreCase(*text, "true");
    if (text && !field && !Strings::EqualsIgnoreCase(*text, "false")) {
        _oddities.push_back(fmt::format("{}: {}: \"{}\" counts as false", _node.Where(), name, *text));
    }
}

const std::string* XmlFields::TakeAttribute(std::string_view name) {
    const XmlAttribute* attribute = Take(_unreadAttributes, name, &XmlAttribute::name);
    return attribute ? &attribute->value : nullptr;
}

const XmlNode* XmlFields::TakeChild(std::string_view name) {
    return Take(_unreadChildren, name, &XmlNode::Name);
}

void XmlFields::NoteUnread() const {
    for (const XmlAttribute* attribute : _unreadAttributes) {
        _oddities.push_back(fmt::format("{}: <{}> has no field \"{}\"", _node.Where(), _node.Name(), attribute->name));
    }
    for (const XmlNode* child : _unreadChildren) {
        // A leftover that is not the node found under its own name must be a further one of that
        // name, which changes the wording of the note.
        const bool isRepeated = _node.Child(child->Name()) != child;
        _oddities.push_back(fmt::format("{}: <{}> takes no {}<{}>", child->Where(), _node.Name(),
                                        isRepeated ? "second " : "", child->Name()));
    }
}

void XmlFields::Convert(std::string_view, const std::string& text, std::string& field) const {
    field = text;
}

void XmlFields::Convert(std::string_view name, const std::string& text, int& field) const {
    const std::optional<int> value = Strings::TryParseInt(text);
    if (!value) {
        Reject(name, text, "a whole number");
    }
    // Reached only with a value, because Reject does not return.
    field = *value;
}

void XmlFields::Convert(std::string_view name, const std::string& text, float& field) const {
    const std::optional<float> value = Strings::TryParseFloat(text);
    if (!value) {
        Reject(name, text, "a number");
    }
    field = *value;
}

void XmlFields::Convert(std::string_view name, const std::string& text, bool& field) const {
    const std::string_view word = Strings::Trim(text);
    // Stricter than Flag: letter case counts, so "TRUE" is rejected, though "1" and "0" are
    // accepted and surrounding space is trimmed.
    field = word == "true" || word == "1";
    if (!field && word != "false" && word != "0") {
        Reject(name, text, "true or false");
    }
}

void XmlFields::Reject(std::string_view name, std::string_view text, std::string_view expected) const {
    // Fail has to throw, since this function is declared as never returning and the converters go
    // on to read their value.
    _node.Fail(fmt::format("{}: \"{}\" is not {}", name, text, expected));
}

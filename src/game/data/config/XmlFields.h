#pragma once

#include "engine/assets/Xml.h"

#include <string>
#include <string_view>
#include <vector>

/// Fills one record from one XML element. A record declares its names in a function `Bind(XmlFields&, Record&)`;
/// a field whose name is absent keeps its value, and whatever no name asked for is noted as an oddity.
class XmlFields {
public:
    /// `value` is a record, or a text, number or boolean that the element holds as its text.
    template <class T>
    static void Read(const XmlNode& node, T& value, std::vector<std::string>& oddities) {
        XmlFields fields(node, oddities);
        if constexpr (requires { Bind(fields, value); }) {
            Bind(fields, value);
        } else {
            fields.Convert(node.Name(), node.Text(), value);
        }
        fields.NoteUnread();
    }

    template <class T>
    void Attribute(std::string_view name, T& field) {
        if (const std::string* text = TakeAttribute(name)) {
            Convert(name, *text, field);
        }
    }

    /// An attribute that is set by "true" in any letter case and by nothing else.
    void Flag(std::string_view name, bool& field);

    template <class T>
    void Element(std::string_view name, T& field) {
        if (const XmlNode* child = TakeChild(name)) {
            Read(*child, field, _oddities);
        }
    }

    /// A list whose entries stand directly in the record's element.
    template <class T>
    void Items(std::string_view item, std::vector<T>& list) {
        while (const XmlNode* child = TakeChild(item)) {
            Read(*child, list.emplace_back(), _oddities);
        }
    }

    /// A list whose entries stand in an element of its own.
    template <class T>
    void List(std::string_view wrapper, std::string_view item, std::vector<T>& list) {
        if (const XmlNode* child = TakeChild(wrapper)) {
            XmlFields entries(*child, _oddities);
            entries.Items(item, list);
            entries.NoteUnread();
        }
    }

private:
    XmlFields(const XmlNode& node, std::vector<std::string>& oddities);

    const std::string* TakeAttribute(std::string_view name);
    /// The first child of this name that has not been taken yet, or null.
    const XmlNode* TakeChild(std::string_view name);
    void NoteUnread() const;

    void Convert(std::string_view name, const std::string& text, std::string& field) const;
    void Convert(std::string_view name, const std::string& text, int& field) const;
    void Convert(std::string_view name, const std::string& text, float& field) const;
    void Convert(std::string_view name, const std::string& text, bool& field) const;
    [[noreturn]] void Reject(std::string_view name, std::string_view text, std::string_view expected) const;

    const XmlNode& _node;
    std::vector<std::string>& _oddities;
    std::vector<const XmlAttribute*> _unreadAttributes;
    std::vector<const XmlNode*> _unreadChildren;
};

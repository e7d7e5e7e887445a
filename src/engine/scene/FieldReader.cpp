/*
 * Turns the attributes and elements of a content file into values of declared fields. Each one is
 * matched to a `FieldInfo`, whose reader may call back here to resolve object paths and event
 * bindings. Helpers report a problem by throwing; `Try` turns that into a line of `_faults`, and
 * nothing reaches the caller before `ThrowFaults`. Paths and receivers are refused while there is
 * no scope, so `SetScope` must come first where they occur.
 */
#include "engine/scene/FieldReader.h"

#include "engine/scene/Component.h"
#include "engine/scene/TypeInfo.h"

namespace {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::format(format, std::forward<Args>(args)...));
}

const FieldInfo& FieldOf(const TypeInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    if (!field) {
        Refuse("{} has no such field", type.name);
    }
    return *field;
}

// Gives the object itself for the type name of `Object`, otherwise its first component of that
// type; null when there is none, or no object.
Owner* ReceiverOn(Ref<Object> object, std::string_view typeName) {
    if (!object || typeName == TypeName<Object>()) {
        return object.Get();
    }
    for (const auto& component : object->Components()) {
        if (component->Type().IsNamed(typeName)) {
            return component.get();
        }
    }
    return nullptr;
}

Object& TopOf(Object& object) {
    return object.Parent() ? TopOf(*object.Parent()) : object;
}

} // namespace

void FieldReader::ReadAttributes(const TypeInfo& type, void* instance, const XmlNode& element,
                                 std::initializer_list<std::string_view> reserved) {
    for (const XmlAttribute& attribute : element.Attributes()) {
        if (std::ranges::find(reserved, attribute.name) == reserved.end()) {
            // Each attribute has its own `Try`, so a bad one is noted and the rest are still read.
            Try(element, attribute.name, [&] {
                const FieldInfo& field = FieldOf(type, attribute.name);
                field.readText(field.locate(instance), attribute.value, *this);
            });
        }
    }
}

void FieldReader::ReadFields(const TypeInfo& type, void* instance, const XmlNode& element,
                             std::initializer_list<std::string_view> reserved) {
    ReadAttributes(type, instance, element, reserved);
    for (const XmlNode& child : element.Children()) {
        Try(child, child.Name(), [&] {
            const FieldInfo& field = FieldOf(type, child.Name());
            field.readElement(field.locate(instance), child, *this);
        });
    }
}

void FieldReader::CheckRequired(const TypeInfo& type, const XmlNode& element) {
    for (const FieldInfo& field : type.fields) {
        // Only presence counts: a field written with an empty text passes here.
        if (field.required && !element.Has(field.name) && !element.Child(field.name)) {
            NoteFault(element, field.name, std::invalid_argument(fmt::format("{} needs this field", type.name)));
        }
    }
}

void FieldReader::NoteFault(const XmlNode& element, std::string_view subject, const std::exception& error) {
    const std::string_view message = error.what();
    const std::string where = element.Where();
    // An error from deeper in the same file already names its place and is kept as it is. With
    // "a.xml:12" as `where` the prefix is "a.xml:", so "a.xml:15: ..." gets no second place, while
    // an error about another file does.
    const bool namesThisFile = message.starts_with(where.substr(0, where.rfind(':') + 1));
    _faults += HasFaults() ? "\n" : "";
    _faults += namesThisFile ? std::string(message) : fmt::format("{}: {}: {}", where, subject, message);
}

void FieldReader::ThrowFaults() const {
    if (HasFaults()) {
        throw ContentError(_faults);
    }
}

Object& FieldReader::FindObject(std::string_view path) const {
    Ref<Object> found;
    if (_scope && path.starts_with('/')) {
        found = TopOf(*_scope).Find(path.substr(1));
    } else if (_scope && path.starts_with('.')) {
        found = _scope->Find(path);
    } else {
        for (Ref<Object> scope = _scope; scope && !found; scope = scope->Parent()) {
            found = scope->Find(path);
        }
    }
    // The top object has no parent and does not count as a result, so ".." from one of its direct
    // children is refused.
    if (!found || !found->Parent()) {
        Refuse("there is no object \"{}\"", path);
    }
    return *found;
}

std::vector<std::string_view> FieldReader::SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        // Blank items are dropped and inner spaces kept: "a b, ,c" gives "a b" and "c". The items
        // are views into `text`, which must outlive them.
        if (const auto words = SplitWords(text.substr(start, end - start)); !words.empty()) {
            items.emplace_back(words.front().begin(), words.back().end());
        }
        start = end + 1;
    }
    return items;
}

std::vector<Binding> FieldReader::ReadBindings(std::string_view text, bool eventHasArgument) const {
    std::vector<Binding> bindings;
    for (const std::string_view item : SplitList(text, ';')) {
        bindings.push_back(ReadBinding(item, eventHasArgument));
    }
    return bindings;
}

Binding FieldReader::ReadBinding(std::string_view text, bool eventHasArgument) const {
    Binding binding;
    // The argument is cut off first, so that a dot in it is not taken for the one before the
    // handler: "Lamp.Dim(0.5)" gives the argument "0.5", the receiver "Lamp" and the handler
    // "Dim". Empty parentheses count as an empty argument, not as none.
    if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        binding.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        ThrowExpected("Class.Handler", text);
    }

    binding.target = FindReceiver(text.substr(0, dot));
    binding.handler = TypeInfo::Of(*binding.target).FindHandler(text.substr(dot + 1));
    if (!binding.handler) {
        Refuse("there is no handler {}", text);
    }

    const auto checkArgument = binding.handler->checkArgument;
    if (binding.argument && !checkArgument) {
        Refuse("{} takes no argument", text);
    } else if (binding.argument) {
        checkArgument(*binding.argument);
    } else if (checkArgument && !eventHasArgument) {
        Refuse("{} needs an argument", text);
    }
    return binding;
}

// With a colon, as in "../Lamp:Light", the path picks the object and the rest the type on it.
// Without one, the scope and then the objects above it are tried, and last the whole tree from its
// top, inactive objects included.
Owner& FieldReader::FindReceiver(std::string_view text) const {
    Owner* receiver = nullptr;
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        receiver = ReceiverOn(FindObject(text.substr(0, colon)), text.substr(colon + 1));
    } else {
        for (Ref<Object> scope = _scope; scope && !receiver; scope = scope->Parent()) {
            receiver = ReceiverOn(scope, text);
        }
        if (_scope && !receiver) {
            TopOf(*_scope).Search(Include::Inactive, [&](const Object& object) {
                return (receiver = ReceiverOn(const_cast<Object&>(object), text)) != nullptr;
            });
        }
    }
    if (!receiver) {
        Refuse("there is no {}", text);
    }
    return *receiver;
}

#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class FieldReader;
class XmlNode;

/// Originals and their copies, while a tree is being cloned.
using Copies = std::unordered_map<const Owner*, Owner*>;

/// One declared field. An `instance` is a pointer to exactly the described class.
struct FieldInfo {
    std::string_view name;
    bool required = false;
    const std::type_info* valueType = nullptr;
    std::function<void*(void* instance)> locate;

    void (*readText)(void* value, std::string_view text, FieldReader& reader) = nullptr;
    void (*readElement)(void* value, const XmlNode& element, FieldReader& reader) = nullptr;
    void (*copy)(const void* from, void* to, const Copies& copies) = nullptr;
};

/// A method that content can name. Its argument, if it takes one, travels as text.
struct HandlerInfo {
    /// Behind the error boundary.
    void Call(Owner& target, std::string_view argument) const;

    std::string_view name;
    std::function<void(Owner& target, std::string_view argument)> invoke;
    /// Throws when the text is no argument for this handler. Null when it takes none.
    void (*checkArgument)(std::string_view text) = nullptr;
};

/// What a class declared in its `Describe`: all that loading, cloning, checking and animating know about it.
class TypeInfo {
public:
    /// The registered class of this name, or null.
    static const TypeInfo* Find(std::string_view name);
    /// Both throw when the class was not registered.
    static const TypeInfo& Of(const std::type_info& type);
    static const TypeInfo& Of(const Owner& instance) { return Of(typeid(instance)); }
    static bool AnyHasHandler(std::string_view name);
    static bool Register(const TypeInfo& type);

    const FieldInfo* FindField(std::string_view wanted) const;
    const HandlerInfo* FindHandler(std::string_view wanted) const;
    /// Whether this class, or one whose declarations it inherits, has the name.
    bool IsNamed(std::string_view wanted) const { return name == wanted || (base && base->IsNamed(wanted)); }

    void CopyFields(const void* from, void* to, const Copies& copies) const;

    /// Throws when the class is not a `Kind`.
    template <class Kind>
    std::unique_ptr<Kind> Create() const {
        std::unique_ptr<Owner> instance = create ? create() : nullptr;
        if (!dynamic_cast<Kind*>(instance.get())) {
            throw std::invalid_argument(std::string(name) + " cannot be used here");
        }
        return std::unique_ptr<Kind>(static_cast<Kind*>(instance.release()));
    }

    std::string_view name;
    const std::type_info* id = nullptr;
    const TypeInfo* base = nullptr;
    std::unique_ptr<Owner> (*create)() = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<HandlerInfo> handlers;
    /// Whether a component overrides these hooks; the others cost a frame nothing.
    bool updates = false;
    bool lateUpdates = false;
};

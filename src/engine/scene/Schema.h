#pragma once

#include "engine/scene/FieldCodec.h"
#include "engine/scene/Template.h"

#include <type_traits>

/// What a class fills in to declare, once, the fields that content may set and the handlers that it may bind.
/// Include this header from the source file only:
///
///     REGISTER_COMPONENT(NoticeMenu);
///
///     void NoticeMenu::Describe(Schema<NoticeMenu>& schema) {
///         schema.Inherit<Menu>();
///         schema.Required("okayButton", &NoticeMenu::_okayButton);
///         schema.Handler("OnOkay", &NoticeMenu::OnOkay);
///     }
///
/// A class without a `Describe` of its own has the declarations of its base. FieldCodec.h has the kinds of field.
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : _type(type) {}

    /// Takes over what a base class declared.
    template <class Base>
    void Inherit() {
        const TypeInfo& base = DescriptionOf<Base>();
        _type.base = &base;
        _type.handlers.insert(_type.handlers.end(), base.handlers.begin(), base.handlers.end());
        for (const FieldInfo& inherited : base.fields) {
            _type.fields.emplace_back(inherited).locate = [&inherited](void* instance) {
                return inherited.locate(static_cast<Base*>(static_cast<T*>(instance)));
            };
        }
    }

    template <class V, class Class>
    void Field(std::string_view name, V Class::* member) {
        Add<V>(name, [member](void* instance) -> void* { return &(static_cast<T*>(instance)->*member); });
    }

    /// A field inside a member record: `Field("fontSize", &Label::_style, &TextStyle::size)`.
    template <class Record, class Class, class V>
    void Field(std::string_view name, Record Class::* record, V Record::* member) {
        Add<V>(name, [=](void* instance) -> void* { return &(static_cast<T*>(instance)->*record.*member); });
    }

    /// A field that content must give.
    template <class V, class Class>
    void Required(std::string_view name, V Class::* member) {
        Field(name, member);
        _type.fields.back().required = true;
    }

    template <class Result, class Class>
    void Handler(std::string_view name, Result (Class::*method)()) {
        _type.handlers.push_back(
            {name, [method](Owner& self, std::string_view) { (static_cast<T&>(self).*method)(); }});
    }

    /// The argument is anything with a `ParseValue`.
    template <class Result, class Class, class Argument>
    void Handler(std::string_view name, Result (Class::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        _type.handlers.push_back({
            name,
            [method](Owner& self, std::string_view text) { (static_cast<T&>(self).*method)(Parse<Value>(text)); },
            [](std::string_view text) { Parse<Value>(text); },
        });
    }

private:
    template <class V>
    void Add(std::string_view name, std::function<void*(void*)> locate) {
        _type.fields.push_back({
            .name = name,
            .valueType = &typeid(V),
            .locate = std::move(locate),
            .readText = [](void* value, std::string_view text,
                           FieldReader& reader) { ReadField(*static_cast<V*>(value), text, reader); },
            .readElement = [](void* value, const XmlNode& element,
                              FieldReader& reader) { ReadField(*static_cast<V*>(value), element, reader); },
            .copy = [](const void* from, void* to,
                       const Copies& copies) { CopyField(*static_cast<const V*>(from), *static_cast<V*>(to), copies); },
        });
    }

    TypeInfo& _type;
};

namespace detail {

template <class T, class Describer>
void Describe(Schema<T>& schema, void (*describe)(Schema<Describer>&)) {
    if constexpr (std::is_same_v<T, Describer>) {
        describe(schema);
    } else {
        schema.template Inherit<Describer>();
    }
}

/// A hook that nobody overrode is still `Component`'s own.
template <class Hook>
concept DefaultHook = std::is_same_v<Hook, void (Component::*)()>;

template <class T>
TypeInfo BuildDescription() {
    TypeInfo type;
    type.name = TypeName<T>();
    type.id = &typeid(T);
    if constexpr (std::is_base_of_v<Owner, T> && std::is_default_constructible_v<T>) {
        type.create = []() -> std::unique_ptr<Owner> { return std::make_unique<T>(); };
    }
    type.updates = !requires { requires DefaultHook<decltype(&T::OnUpdate)>; };
    type.lateUpdates = !requires { requires DefaultHook<decltype(&T::OnLateUpdate)>; };

    Schema<T> schema(type);
    Describe(schema, &T::Describe);
    return type;
}

} // namespace detail

template <class T>
const TypeInfo& DescriptionOf() {
    static const TypeInfo type = detail::BuildDescription<T>();
    return type;
}

#define PAWVALE_JOIN_(a, b) a##b
#define PAWVALE_JOIN(a, b) PAWVALE_JOIN_(a, b)

/// Makes a class known to content under its name without namespaces, which must be unique.
#define REGISTER_COMPONENT(Class)                                                                                      \
    [[maybe_unused]] static const bool PAWVALE_JOIN(registered, __LINE__) = TypeInfo::Register(DescriptionOf<Class>())
#define REGISTER_DATA_ASSET(Class) REGISTER_COMPONENT(Class)

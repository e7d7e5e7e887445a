#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/FieldReader.h"
#include "engine/scene/TypeInfo.h"

template <class T>
const TypeInfo& DescriptionOf();

/// How a field of type `V` is read from content and cloned. This one serves every value with a `ParseValue`.
///
/// A specialisation offers `Read` from a text, `Read` from an element, or both, and `Copy` if assigning will not do.
template <class V>
struct FieldCodec {
    static void Read(V& value, std::string_view text, FieldReader&) { ParseValue(text, value); }
};

template <class V>
void ReadField(V& value, std::string_view text, FieldReader& reader) {
    if constexpr (requires { FieldCodec<V>::Read(value, text, reader); }) {
        FieldCodec<V>::Read(value, text, reader);
    } else {
        throw std::invalid_argument("write this field as an element");
    }
}

template <class V>
void ReadField(V& value, const XmlNode& element, FieldReader& reader) {
    if constexpr (requires { FieldCodec<V>::Read(value, element, reader); }) {
        FieldCodec<V>::Read(value, element, reader);
    } else {
        element.AllowOnly({});
        FieldCodec<V>::Read(value, element.Text(), reader);
    }
}

template <class V>
void CopyField(const V& from, V& to, const Copies& copies) {
    if constexpr (requires { FieldCodec<V>::Copy(from, to, copies); }) {
        FieldCodec<V>::Copy(from, to, copies);
    } else {
        to = from;
    }
}

/// A record with a `Describe` of its own: an element that holds its fields.
template <class V>
    requires requires { &V::Describe; }
struct FieldCodec<V> {
    static void Read(V& value, const XmlNode& element, FieldReader& reader) {
        reader.CheckRequired(DescriptionOf<V>(), element);
        reader.ReadFields(DescriptionOf<V>(), &value, element);
    }

    static void Copy(const V& from, V& to, const Copies& copies) { DescriptionOf<V>().CopyFields(&from, &to, copies); }
};

/// A list: "a, b, c", or an element with a child of any name for each item.
template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(std::vector<V>& list, std::string_view text, FieldReader& reader) {
        list.clear();
        for (const std::string_view item : FieldReader::SplitList(text)) {
            ReadField(list.emplace_back(), item, reader);
        }
    }

    static void Read(std::vector<V>& list, const XmlNode& element, FieldReader& reader) {
        element.AllowOnly({});
        Read(list, element.Text(), reader);
        for (const XmlNode& item : element.Children()) {
            reader.Try(item, element.Name(), [&] { ReadField(list.emplace_back(), item, reader); });
        }
    }

    static void Copy(const std::vector<V>& from, std::vector<V>& to, const Copies& copies) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) {
            CopyField(from[i], to[i], copies);
        }
    }
};

template <class V>
struct FieldCodec<std::optional<V>> {
    template <class Source>
    static void Read(std::optional<V>& value, const Source& source, FieldReader& reader) {
        ReadField(value.emplace(), source, reader);
    }

    static void Copy(const std::optional<V>& from, std::optional<V>& to, const Copies& copies) {
        to.reset();
        if (from) {
            CopyField(*from, to.emplace(), copies);
        }
    }
};

/// An asset's name; empty for none.
template <class T>
struct FieldCodec<Asset<T>> {
    static void Read(Asset<T>& asset, std::string_view name, FieldReader&) {
        asset = name.empty() ? nullptr : Assets::Load<T>(name);
    }
};

/// The path of an object, or of the object that has the component, or a data asset's name; empty for none.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& ref, std::string_view text, FieldReader& reader) {
        if (text.empty()) {
            ref = nullptr;
        } else if constexpr (std::is_same_v<T, Object>) {
            ref = reader.FindObject(text);
        } else if constexpr (std::is_base_of_v<DataAsset, T>) {
            ref = DataAsset::Load<T>(text);
        } else if (ref = reader.FindObject(text).GetComponent<T>(); !ref) {
            throw std::invalid_argument(fmt::format("\"{}\" has no {}", text, TypeName<T>()));
        }
    }

    static void Copy(const Ref<T>& from, Ref<T>& to, const Copies& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
    }
};

template <class... Args>
struct FieldCodec<BindableEvent<Args...>> {
    using Bindable = BindableEvent<Args...>;

    static void Read(Bindable& event, std::string_view text, FieldReader& reader) {
        event.bindings = reader.ReadBindings(text, Bindable::PassesArgument);
    }

    static void Copy(const Bindable& from, Bindable& to, const Copies& copies) {
        to.bindings = from.bindings;
        for (Binding& binding : to.bindings) {
            CopyField(binding.target, binding.target, copies);
        }
    }
};

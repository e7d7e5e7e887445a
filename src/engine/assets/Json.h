#pragma once

#include "engine/core/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A text is not JSON, or a value in it does not fit its field.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads and writes records as JSON. A record names each of its members once:
///
///     void Prize::Describe(Json::Fields& fields) {
///         fields("Item", Item);
///         fields("Amount", Amount);
///     }
///
/// A member is a number, flag, text, date, enumeration (as its number) or record, or an optional, a list or a
/// text-keyed map of these. Another type joins in by its own overloads of `Read` and `Write`.
namespace Json {

using Value = nlohmann::ordered_json;

/// See `DateTime::ToIsoString` and `DateTime::ToIsoMillisecondsString`. Both are read.
enum class DateForm { RoundTrip, Milliseconds };

/// The place where one value is to be written.
struct Output {
    Value& value;
    DateForm dates;
};

/// The value that is to be read.
struct Input {
    const Value& value;
};

/// A piece of JSON of any shape, kept as its text.
struct Raw {
    std::string text = "null";
};

class Fields;

template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

template <class T>
concept List =
    std::same_as<T, std::vector<typename T::value_type>> || std::same_as<T, std::deque<typename T::value_type>>;

namespace detail {
bool IsNull(Input in);
void ForEachItem(Input in, const std::function<void(Input)>& read);
void ForEachMember(Input in, const std::function<void(const std::string&, Input)>& read);
void MakeArray(Output out);
void MakeObject(Output out);
Output AddItem(Output out);
Output AddMember(Output out, std::string_view key);
void ReadText(std::string_view text, const std::function<void(Input)>& read);
std::string WriteText(DateForm dates, const std::function<void(Output)>& write);
} // namespace detail

/// What a record's `Describe` names its members to, for reading as for writing.
class Fields {
public:
    explicit Fields(Input in);
    explicit Fields(Output out);

    /// Reading takes the key in any letter case, and leaves the member as it is when the key is missing.
    template <class T>
    void operator()(std::string_view key, T& member) {
        if (_out) {
            Write(detail::AddMember(*_out, key), member);
        } else {
            ReadMember(key, [&member](Input in) { Read(in, member); });
        }
    }

private:
    void ReadMember(std::string_view key, const std::function<void(Input)>& read) const;

    const Value* _in = nullptr;
    std::optional<Output> _out;
};

// Numbers and flags may also be given as text, and a text as a number or flag. Null empties a text, an optional or
// a collection, leaves a record as it is, and is an error for anything else.
void Read(Input in, bool& value);
void Read(Input in, int& value);
void Read(Input in, std::int64_t& value);
void Read(Input in, float& value);
void Read(Input in, double& value);
void Read(Input in, std::string& value);
void Read(Input in, DateTime& value);
void Read(Input in, Raw& value);

void Write(Output out, bool value);
void Write(Output out, int value);
void Write(Output out, std::int64_t value);
void Write(Output out, float value);
void Write(Output out, double value);
void Write(Output out, const std::string& value);
void Write(Output out, DateTime value);
void Write(Output out, const Raw& value);

template <class Enum>
    requires std::is_enum_v<Enum>
void Read(Input in, Enum& value) {
    int number = 0;
    Read(in, number);
    value = static_cast<Enum>(number);
}

template <class Enum>
    requires std::is_enum_v<Enum>
void Write(Output out, Enum value) {
    Write(out, static_cast<int>(value));
}

template <Record T>
void Read(Input in, T& record) {
    if (!detail::IsNull(in)) {
        Fields fields(in);
        record.Describe(fields);
    }
}

template <Record T>
void Write(Output out, const T& record) {
    Fields fields(out);
    // One `Describe` serves both directions; writing changes nothing.
    const_cast<T&>(record).Describe(fields);
}

template <class T>
void Read(Input in, std::optional<T>& value) {
    value.reset();
    if (!detail::IsNull(in)) {
        Read(in, value.emplace());
    }
}

template <class T>
void Write(Output out, const std::optional<T>& value) {
    if (value) {
        Write(out, *value);
    }
}

template <List T>
void Read(Input in, T& list) {
    list.clear();
    detail::ForEachItem(in, [&list](Input item) {
        typename T::value_type entry{};
        Read(item, entry);
        list.push_back(std::move(entry));
    });
}

template <List T>
void Write(Output out, const T& list) {
    detail::MakeArray(out);
    for (const auto& entry : list) {
        Write(detail::AddItem(out), entry);
    }
}

template <class T, class Order>
void Read(Input in, std::map<std::string, T, Order>& map) {
    map.clear();
    detail::ForEachMember(in, [&map](const std::string& key, Input member) { Read(member, map[key]); });
}

template <class T, class Order>
void Write(Output out, const std::map<std::string, T, Order>& map) {
    detail::MakeObject(out);
    for (const auto& [key, entry] : map) {
        Write(detail::AddMember(out, key), entry);
    }
}

/// None for a text that is blank or "null". Throws `JsonError`.
template <class T>
std::optional<T> Parse(std::string_view text) {
    std::optional<T> value;
    detail::ReadText(text, [&value](Input in) { Read(in, value); });
    return value;
}

/// Without white space, and with a record's members in the order of its `Describe`.
template <class T>
std::string ToText(const T& value, DateForm dates = DateForm::RoundTrip) {
    return detail::WriteText(dates, [&value](Output out) { Write(out, value); });
}

} // namespace Json

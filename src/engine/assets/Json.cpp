#include "engine/assets/Json.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Json {
namespace {

/// Far more than any record needs, and little enough for the stack.
constexpr int MaxDepth = 64;

[[noreturn]] void ThrowMisfit(Input in, std::string_view expected) {
    throw JsonError(fmt::format("expected {}, not this {}", expected, in.value.type_name()));
}

std::string Dump(const Value& value) {
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

/// A number, flag or text as the text that the strict readers take.
std::string ScalarText(Input in, std::string_view expected) {
    if (in.value.is_structured() || in.value.is_null()) {
        ThrowMisfit(in, expected);
    }
    return in.value.is_string() ? in.value.get<std::string>() : Dump(in.value);
}

template <class T>
T ReadScalar(Input in, std::optional<T> (*parse)(std::string_view), std::string_view expected) {
    std::string text = ScalarText(in, expected);
    if (std::is_integral_v<T> && in.value.is_number_float() && text.ends_with(".0")) {
        text.resize(text.size() - 2);
    }
    const std::optional<T> value = parse(text);
    if (!value) {
        ThrowMisfit(in, expected);
    }
    return *value;
}

Value ParseText(std::string_view text) {
    const auto limitDepth = [](int depth, Value::parse_event_t, Value&) {
        if (depth > MaxDepth) {
            throw JsonError("values are nested too deeply");
        }
        return true;
    };
    try {
        return Value::parse(text, limitDepth);
    } catch (const Value::exception& error) {
        throw JsonError(error.what());
    }
}

} // namespace

bool detail::IsNull(Input in) {
    return in.value.is_null();
}

void detail::ForEachItem(Input in, const std::function<void(Input)>& read) {
    if (!in.value.is_array() && !IsNull(in)) {
        ThrowMisfit(in, "a list");
    }
    for (const Value& item : in.value) {
        read({item});
    }
}

void detail::ForEachMember(Input in, const std::function<void(const std::string&, Input)>& read) {
    if (!in.value.is_object() && !IsNull(in)) {
        ThrowMisfit(in, "an object");
    }
    for (auto member = in.value.begin(); member != in.value.end(); ++member) {
        read(member.key(), {member.value()});
    }
}

void detail::MakeArray(Output out) {
    out.value = Value::array();
}

void detail::MakeObject(Output out) {
    out.value = Value::object();
}

Output detail::AddItem(Output out) {
    return {out.value.emplace_back(), out.dates};
}

Output detail::AddMember(Output out, std::string_view key) {
    return {out.value[std::string(key)], out.dates};
}

void detail::ReadText(std::string_view text, const std::function<void(Input)>& read) {
    const Value value = Strings::Trim(text).empty() ? Value() : ParseText(text);
    read({value});
}

std::string detail::WriteText(DateForm dates, const std::function<void(Output)>& write) {
    Value value;
    write({value, dates});
    return Dump(value);
}

Fields::Fields(Input in) : _in(&in.value) {
    if (!in.value.is_object()) {
        ThrowMisfit(in, "an object");
    }
}

Fields::Fields(Output out) : _out(out) {
    detail::MakeObject(out);
}

void Fields::ReadMember(std::string_view key, const std::function<void(Input)>& read) const {
    const Value* found = nullptr;
    for (auto member = _in->begin(); member != _in->end(); ++member) {
        if (member.key() == key || (!found && Strings::EqualsIgnoreCase(member.key(), key))) {
            found = &member.value();
        }
    }
    try {
        if (found) {
            read({*found});
        }
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

void Read(Input in, bool& value) {
    value = ReadScalar(in, Strings::TryParseBool, "true or false");
}

void Read(Input in, int& value) {
    value = ReadScalar(in, Strings::TryParseInt, "a whole number");
}

void Read(Input in, std::int64_t& value) {
    value = ReadScalar(in, Strings::TryParseInt64, "a whole number");
}

void Read(Input in, float& value) {
    value = ReadScalar(in, Strings::TryParseFloat, "a number");
}

void Read(Input in, double& value) {
    value = ReadScalar(in, Strings::TryParseDouble, "a number");
}

void Read(Input in, std::string& value) {
    value = detail::IsNull(in) ? "" : ScalarText(in, "a text");
}

void Read(Input in, DateTime& value) {
    value = ReadScalar(in, DateTime::TryParse, "a date");
}

void Read(Input in, Raw& value) {
    value.text = Dump(in.value);
}

void Write(Output out, bool value) {
    out.value = value;
}

void Write(Output out, int value) {
    out.value = value;
}

void Write(Output out, std::int64_t value) {
    out.value = value;
}

// By way of its shortest text, so that 0.1f is written as 0.1 and not as 0.10000000149011612.
void Write(Output out, float value) {
    Write(out, Strings::TryParseDouble(fmt::format("{}", value)).value_or(0));
}

// JSON has no infinity, and the null that would stand for it could not be read back.
void Write(Output out, double value) {
    out.value = std::isfinite(value) ? value : 0;
}

void Write(Output out, const std::string& value) {
    out.value = value;
}

void Write(Output out, DateTime value) {
    out.value = out.dates == DateForm::RoundTrip ? value.ToIsoString() : value.ToIsoMillisecondsString();
}

void Write(Output out, const Raw& value) {
    out.value = ParseText(value.text);
}

} // namespace Json

#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A reported value, which keeps its kind.
struct AnalyticValue {
    AnalyticValue(bool flag) : value(flag) {}
    AnalyticValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    AnalyticValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
    AnalyticValue(const char* text) : value(std::string(text)) {}
    AnalyticValue(std::string_view text) : value(std::string(text)) {}
    AnalyticValue(std::string text) : value(std::move(text)) {}

    bool operator==(const AnalyticValue&) const = default;

    /// As the services that take only texts want it: a flag as "True" or "False", a number in its shortest form.
    std::string ToText() const;

    std::variant<bool, std::int64_t, double, std::string> value;
};

/// Named values, in the order in which they were first set: `{{"level", 3}, {"won", true}}`.
class AnalyticParameters {
public:
    using Entry = std::pair<std::string, AnalyticValue>;

    AnalyticParameters() = default;
    AnalyticParameters(std::initializer_list<Entry> entries) : _entries(entries) {}

    void Set(std::string name, AnalyticValue value);
    /// Null when there is none of that name.
    const AnalyticValue* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return _entries; }
    std::string ToJson() const;

    bool operator==(const AnalyticParameters&) const = default;

private:
    std::vector<Entry> _entries;
};

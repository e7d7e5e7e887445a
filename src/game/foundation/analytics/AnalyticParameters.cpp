/*
 * Turns analytics values into text or JSON by visiting the variant they hold. Named values sit in
 * a vector that is searched from the front, so their order carries over into the JSON.
 */
#include "game/foundation/analytics/AnalyticParameters.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

std::string AnalyticValue::ToText() const {
    return std::visit(
        [](const auto& held) -> std::string {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return held;
            } else if constexpr (std::is_same_v<T, bool>) {
                return held ? "True" : "False";
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

void AnalyticParameters::Set(std::string name, AnalyticValue value) {
    // Replacing a value keeps its place: setting "level" again when the entries are "level" and
    // "won" leaves it first.
    if (const auto found = std::ranges::find(_entries, name, &Entry::first); found != _entries.end()) {
        found->second = std::move(value);
    } else {
        _entries.emplace_back(std::move(name), std::move(value));
    }
}

const AnalyticValue* AnalyticParameters::Find(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::first);
    return found == _entries.end() ? nullptr : &found->second;
}

std::string AnalyticParameters::ToJson() const {
    // The ordered type keeps insertion order, where plain nlohmann::json would sort the keys.
    auto json = nlohmann::ordered_json::object();
    for (const Entry& entry : _entries) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second.value);
    }
    // Invalid UTF-8 is replaced instead of making dump throw, and -1 keeps the text on one line.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

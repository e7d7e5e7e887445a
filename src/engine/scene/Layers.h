#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Layers 0 to 31 decide which cameras see an object and which ray casters hit it. config/layers.xml names them.
class Layers {
public:
    static constexpr int Count = 32;

    static std::optional<int> Find(std::string_view name);
};

/// A layer in a declared field. Content writes its name or its number.
struct LayerIndex {
    int value = 0;
};

/// A set of layers; all of them by default. Content writes "UI Tutorial", "All -UI" or "None".
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask None() { return {0}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    /// Throws when a name is unknown.
    static LayerMask Named(std::string_view names);

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

void ParseValue(std::string_view text, LayerIndex& value);
void ParseValue(std::string_view text, LayerMask& value);

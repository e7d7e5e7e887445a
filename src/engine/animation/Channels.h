#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <glm/vec4.hpp>

#include <cstring>

/// A value that can be blended: one to four floats in a row.
template <class T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

/// Any blendable value in one shape, so that animation code need not be written once for each type.
using Channels = glm::vec4;

/// The channels that `value` lacks come from `rest`.
template <Blendable T>
Channels ToChannels(const T& value, Channels rest = Channels(0)) {
    std::memcpy(&rest, &value, sizeof(T));
    return rest;
}

template <Blendable T>
T FromChannels(const Channels& channels) {
    T value;
    std::memcpy(&value, &channels, sizeof(T));
    return value;
}

#pragma once

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/core/Random.h"

#include <span>

/// Plays a customer's animations by their type, through a table of their names in the order of that enumeration.
template <class Type>
struct BodyAnimations {
    void Set(Skeleton& body, Type& current, Type type, bool loop) const {
        if (std::exchange(current, type) != type && body.HasAnimation(NameOf(type))) {
            body.Play(NameOf(type), loop ? Playback::Loop : Playback::Once);
        }
    }

    /// Each at a slightly different speed, so that customers do not move in step.
    void Queue(Skeleton& body, Type& current, const std::vector<Type>& types) const {
        for (const Type& type : types) {
            if (body.HasAnimation(NameOf(type))) {
                body.Queue(NameOf(type), &type == &types.back() ? Playback::Loop : Playback::Once)
                    .SetSpeed(Random::Shared().Range(0.8f, 1.2f));
            }
            current = type;
        }
    }

    std::string_view NameOf(Type type) const { return names[static_cast<std::size_t>(type)]; }

    std::span<const std::string_view> names;
};

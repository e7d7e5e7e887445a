#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

/// What a player could see and reach at this moment, worked out from the objects without drawing them. Positions
/// are pixels from the bottom left of the screen.
class Sight {
public:
    /// Where a tap would reach an object, or else why none would.
    struct Reach {
        std::optional<Vec2> point;
        std::string obstacle;
    };

    /// The first visible object of that name. "Menu/Okay" is an "Okay" anywhere below a "Menu", and a leading "/"
    /// begins at a root. An object is visible when it, or something below it, shows or takes taps on the screen,
    /// whatever may be in front.
    static Ref<Object> Find(std::string_view name);
    static std::string WhyNotFound(std::string_view name);

    /// The part of the screen that the object takes up, with all below it; none when it is not visible.
    static std::optional<Rect> AreaOf(const Object& object);

    /// As near its middle as the ray casters allow.
    static Reach ReachOf(Object& target);
    /// Of the first object of that name that can be reached.
    static Reach FindReach(std::string_view name);
    /// Of the first name that `FindReach` would reach, looked for at once; none when no name is reached.
    static std::optional<Vec2> FindFirstReached(std::span<const std::string_view> names);

    /// The visible objects that take taps of their own, in front or not.
    static std::vector<Ref<Object>> Tappable();

    /// The visible objects, one a line and indented, with their texts and where in a picture those that take taps are.
    static std::string Tree();
    static std::string Tree(Object& root);

    /// What a player would see is wrong with the screen now: a text that leaves its box, a button that reaches past
    /// an edge of the screen or lies wholly beyond it, or a tutorial's speech bubble over what its ring asks for. One
    /// line each, naming the object.
    static std::vector<std::string> Faults();

    /// A picture's y runs down from the top, so this converts either way.
    static Vec2 FlipY(Vec2 position);
};

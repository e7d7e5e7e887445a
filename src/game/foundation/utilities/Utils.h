#pragma once

#include "engine/core/Math.h"
#include "game/restaurant/level/BoostType.h"

#include <array>
#include <string_view>

class Object;
class ScrollView;

/// Small services that belong to no one class. The headers beside this one hold more of them, by topic.
namespace Utils {

/// The house, restaurant, level and sublevel of "2.0.3.1"; all 0 unless there are four parts. Throws `FormatError` for
/// a part that is no number.
std::array<int, 4> ParseLevelInfo(std::string_view address);

/// The boost that helps most with a level's goal and limit, as the configuration names them.
BoostType GetRecommendedBoost(std::string_view goal, std::string_view limit, bool isTimed);

/// The amount in a store's price, such as "$1,234.56" or "1,99 €". Throws `FormatError` when there is none.
float SanitizePrice(std::string_view price);

/// The local position for the view's content that brings its child as near to the middle as the content allows.
Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& view, const Object& child);

/// Ends the application through the platform's quit helper, whose class the settings name.
void QuitApp();

} // namespace Utils

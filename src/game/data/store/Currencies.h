#pragma once

/// The back end's currency codes.
namespace Currencies {

inline constexpr const char* ChefHats = "PM";
inline constexpr const char* Lives = "LV";
inline constexpr const char* RealMoney = "RM";

} // namespace Currencies

#pragma once

#include "engine/core/TimeSpan.h"

#include <string>

namespace Utils {

/// The two largest units that matter: "2:05" for hours and minutes, "5:07" for minutes and seconds, or "9s".
std::string FormatTime(int hours, int minutes, int seconds);
/// The same; days count as hours.
std::string FormatTimeSpan(TimeSpan span);
/// Always minutes and seconds: "0:09".
std::string FormatForTimer(int milliseconds);

/// Seconds on the device's clock since this was first asked.
float RealtimeSinceStartup();

} // namespace Utils

#pragma once

#include <string>
#include <string_view>

/// Small values that stay on this device from run to run. A key holds one value of one type; asking for another type
/// gives the fallback. Changes are written by `Save`, which the engine calls when the game loses focus or quits. A
/// damaged file is set aside with a warning, and the game goes on without it. Main thread only.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, and the next call tries again.
    static void Save();
};

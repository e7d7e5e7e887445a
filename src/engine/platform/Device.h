#pragma once

#include <string>
#include <string_view>

enum class RuntimePlatform { Android, IPhone, Windows, MacOS, WebGL };

/// What the game asks about the device that it runs on. Main thread only.
class Device {
public:
    /// The game is written for phones and tablets, and takes the same paths on a desktop as it does there.
    static constexpr RuntimePlatform Platform() { return RuntimePlatform::Android; }

    /// Such as "1.4.0".
    static std::string_view AppVersion();
    static std::string Model();
    /// 32 hexadecimal digits, drawn on first use and kept in the data folder. It logs the player in, so never log it.
    /// Throws when it cannot be kept, since a new id on every run would mean a new account on every run.
    static std::string UniqueId();
    /// Makes `UniqueId` answer this id in place of the kept one, as another device sharing the folder would; empty
    /// for the kept one.
    static void UseId(std::string id);

    /// The English name of the device's language: "English", "German", "ChineseSimplified" and so on.
    static std::string Language();
    /// Takes a locale such as "de_AT.UTF-8". Until it is called, and for "C", the language is English.
    static void SetLocale(std::string_view locale);
    /// The locale that the player has chosen for messages.
    static std::string SystemLocale();
};

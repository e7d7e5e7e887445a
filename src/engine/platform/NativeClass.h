#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The device's own helper classes, which the game reaches by their class path as it would on the phone. This
/// machine offers the ones that the engine can stand in for; each method takes nothing. Main thread only.
class NativeClass {
public:
    /// The class of the game's quit helper, which ends the application.
    static constexpr std::string_view QuitHelper = "com.pawvale.platform.QuitHelper";

    /// None when this machine has no class of that path.
    static std::optional<NativeClass> Find(std::string_view classPath);

    /// Calls a class-wide method, and then `method` on the object that it answers. A missing method is logged as an
    /// error that names the class, and nothing is called.
    void CallOnStatic(std::string_view staticMethod, std::string_view method) const;

    const std::string& Path() const { return _path; }

private:
    explicit NativeClass(std::string path) : _path(std::move(path)) {}

    std::string _path;
};

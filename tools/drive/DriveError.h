#pragma once

#include <fmt/core.h>

#include <stdexcept>

/// Says why something that the driver was asked to do could not be done.
class DriveError final : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

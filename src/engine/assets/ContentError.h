#pragma once

#include <stdexcept>

/// A content file is missing or wrong. The message names the file and, where there is one, the line; several faults
/// stand on a line each.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#pragma once

#include "engine/assets/ContentError.h"

#include <string>
#include <string_view>

/// Gathers the faults of a content file, so that one wrong element does not hide the next. Reading goes on past an
/// element that fails, as if it were not there, and all of them are thrown together at the end.
class ContentFaults {
public:
    /// Notes the `ContentError` that `read` throws.
    template <class Read>
    void Attempt(Read&& read) {
        try {
            read();
        } catch (const ContentError& fault) {
            Note(fault.what());
        }
    }

    void Note(std::string_view fault) {
        _faults += _faults.empty() ? "" : "\n";
        _faults += fault;
    }

    /// One fault a line.
    void ThrowIfAny() const {
        if (!_faults.empty()) {
            throw ContentError(_faults);
        }
    }

private:
    std::string _faults;
};

/*
 * Words back end errors for the log and holds a pointer to the back end in use, which Use must set
 * before Current is called.
 */
#include "providers/backend/BackEnd.h"

#include "engine/core/Statics.h"

namespace {

UntilQuit<BackEnd*> current;

} // namespace

std::string BackEndError::Report() const {
    return fmt::format("{} ({}, code {}, HTTP status {})", ToString(), name, code, httpStatus);
}

BackEnd& BackEnd::Current() {
    if (!*current) {
        throw std::logic_error("No back end has been chosen");
    }
    return **current;
}

void BackEnd::Use(BackEnd& backEnd) {
    *current = &backEnd;
}

/*
 * Holds a pointer, not owned, to the social sign-in service in use; Use must set it before Current
 * is called.
 */
#include "providers/social/SocialSignIn.h"

#include "engine/core/Statics.h"

namespace {

UntilQuit<SocialSignIn*> current;

} // namespace

SocialSignIn& SocialSignIn::Current() {
    if (!*current) {
        throw std::logic_error("No social sign-in has been chosen");
    }
    return **current;
}

void SocialSignIn::Use(SocialSignIn& service) {
    *current = &service;
}

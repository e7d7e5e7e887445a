#pragma once

#include "engine/core/Routine.h"

#include <string>
#include <string_view>
#include <vector>

class Component;

/// The players who may use the social login, as the content endpoint lists them. An empty list allows everyone.
class FacebookLoginAllower final : public Owner {
public:
    /// Downloads the list in a routine of `caller`, and tells once whether that worked.
    void Load(Component& caller, Callback<bool> completeCallback);

    bool IsFacebookLoginEnabled(std::string_view userId) const;

private:
    Routine CoLoad(Callback<bool> completeCallback);

    std::vector<std::string> _allowedUsers;
};

#pragma once

#include "content/check/Inspection.h"

#include <memory>
#include <vector>

/// Looks for faults in one kind of content, by loading it as the game does. It runs in an engine without a display,
/// once for the shipped files and once for each bundle.
///
/// A new check is one source file that ends in `REGISTER_CONTENT_CHECK(MyCheck);`.
class ContentCheck {
public:
    virtual ~ContentCheck() = default;

    virtual void Run(Inspection& inspection) const = 0;

    /// The registered checks, in no particular order.
    static std::vector<std::unique_ptr<const ContentCheck>>& All();
};

#define REGISTER_CONTENT_CHECK(Check)                                                                                  \
    [[maybe_unused]] static const bool Check##IsRegistered =                                                           \
        !!ContentCheck::All().emplace_back(std::make_unique<Check>())

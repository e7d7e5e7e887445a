#pragma once

#include "content/builder/BuildPlan.h"

#include <memory>
#include <vector>

/// Turns one kind of source into what ships. A step only plans: it claims its sources and adds a job for
/// each piece of work, and the builder runs those jobs that are out of date, in parallel.
///
/// A new step is one source file that ends in `REGISTER_BUILD_STEP(MyStep);`.
class BuildStep {
public:
    virtual ~BuildStep() = default;

    /// Called on every build, so it must be quick. Throws `ContentError` for a faulty source.
    virtual void Plan(BuildPlan& plan) const = 0;

    /// The registered steps, in no particular order.
    static std::vector<std::unique_ptr<const BuildStep>>& All();
};

#define REGISTER_BUILD_STEP(Step)                                                                                      \
    [[maybe_unused]] static const bool Step##IsRegistered = !!BuildStep::All().emplace_back(std::make_unique<Step>())

#pragma once

#include "content/builder/BuildPlan.h"

#include <filesystem>
#include <string>
#include <vector>

/// One file of content/bundles/.
struct BundleDeclaration {
    struct Include {
        std::string path; ///< A built file, or a folder of them.
        std::string where;
    };

    std::string name;
    std::string where;
    /// The output name of its archive.
    std::string archive;
    /// False for a bundle that the game fetches from an address of its own.
    bool inManifest = true;
    std::vector<Include> includes;
    std::vector<std::string> dependencies;
};

/// The bundles that a content folder declares: which built files each takes out of the shipped folder, and the jobs
/// that make their archives and their manifest.
class BundleSet {
public:
    /// Tells where an output lies on disk.
    using Locator = std::function<std::filesystem::path(const std::string&)>;

    /// The files of every bundle are gathered in a folder of its name in `stagingFolder`. Throws `ContentError`.
    BundleSet(BuildPlan& plan, std::filesystem::path stagingFolder);

    const std::vector<BundleDeclaration>& All() const { return _bundles; }
    /// The names of all that a bundle needs, directly or not.
    std::vector<std::string> AllDependencies(const BundleDeclaration& bundle) const;

    /// The bundle that holds this built file, or null.
    const BundleDeclaration* Holding(std::string_view output) const;

    /// Once the bundles' files are built. Throws `ContentError` for an include that matches none.
    void PlanArchives(BuildPlan& plan) const;
    /// Once the archives are built.
    void PlanManifest(BuildPlan& plan, const Locator& locate) const;

private:
    std::filesystem::path _stagingFolder;
    std::vector<BundleDeclaration> _bundles;
};

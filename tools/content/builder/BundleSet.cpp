/*
 * Reads the bundle declarations, decides which bundle holds a built file, and plans the jobs that
 * pack the archives and the manifest. The constructor reads and checks all declarations, after
 * which they no longer change. `Holding` then steers built files into a staging folder for each
 * bundle, `PlanArchives` lists those folders, and `PlanManifest` takes checksums of the finished
 * archives. So the jobs of each stage must have run before the next is planned.
 */
#include "content/builder/BundleSet.h"

#include "content/builder/Disk.h"
#include "content/builder/EndpointLayout.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Xml.h"
#include "engine/assets/ZipSource.h"

#include <fmt/core.h>

namespace {

const std::string BundleFolder = "AssetBundles/";
/// Names the folder of the local bundles, and in it the bundle that holds the manifest.
const std::string Platform = "Android";
const std::string LocalFolder = BundleFolder + Platform + "/";
const std::string ManifestFile = "AssetBundleManifest.json";

// The slash test keeps "maps" from matching "mapsOld/a.png" while it matches "maps/a.png" and
// "maps" itself. An include must not end in a slash: "maps/" would not match "maps/a.png", as the
// character after it is "a".
bool IsWithin(std::string_view path, std::string_view fileOrFolder) {
    return path.starts_with(fileOrFolder) && (path.size() == fileOrFolder.size() || path[fileOrFolder.size()] == '/');
}

// An address wins over `local`. A local bundle "town" goes to "AssetBundles/Android/town" among
// the shipped files; any other goes to "AssetBundles/town" in the endpoint's folder for the
// content version, so a new version moves it.
std::string ArchiveOf(const XmlNode& root, const std::string& name, const BuildPlan& plan) {
    if (root.Has("address")) {
        return std::string(JobContext::EndpointPrefix) + root.Get("address");
    }
    return root.Get("local", false) ? LocalFolder + name : EndpointLayout::VersionFolder(plan) + BundleFolder + name;
}

BundleDeclaration ReadDeclaration(const SourceFile& source, const BuildPlan& plan) {
    const XmlNode root = XmlNode::FromText(Disk::Read(source.path), source.path.string());
    root.AllowOnly({"local", "address"});
    BundleDeclaration bundle{.name = source.path.stem().string(), .where = root.Where()};
    bundle.archive = ArchiveOf(root, bundle.name, plan);
    bundle.inManifest = !root.Has("address");
    for (const XmlNode& child : root.Children()) {
        if (child.Name() == "Include") {
            child.AllowOnly({"path"});
            bundle.includes.push_back({child.Get("path"), child.Where()});
        } else if (child.Name() == "Needs") {
            child.AllowOnly({"bundle"});
            bundle.dependencies.push_back(child.Get("bundle"));
        } else {
            child.Fail("expected <Include> or <Needs>");
        }
    }
    if (bundle.includes.empty()) {
        root.Fail("a bundle needs an <Include>");
    }
    return bundle;
}

// Tests one direction only, so the caller must pass each pair both ways: with "maps" in one bundle
// and "maps/town" in another, only the call with the second as `bundle` throws.
void RequireNoOverlap(const BundleDeclaration& bundle, const BundleDeclaration& other) {
    for (const BundleDeclaration::Include& include : bundle.includes) {
        for (const BundleDeclaration::Include& outer : other.includes) {
            // Comparing addresses skips an include against itself, yet still finds two overlapping
            // includes within one bundle.
            if (&include != &outer && IsWithin(include.path, outer.path)) {
                throw ContentError(fmt::format("{}: {} includes \"{}\" too", include.where, outer.where, include.path));
            }
        }
    }
}

void RequireDependencies(const BundleDeclaration& bundle, std::span<const BundleDeclaration> all) {
    for (const std::string& needed : bundle.dependencies) {
        const auto found = std::ranges::find(all, needed, &BundleDeclaration::name);
        // A bundle with its own address is left out of the manifest, so no other may need it.
        if (found == all.end() || !found->inManifest) {
            throw ContentError(fmt::format("{}: the manifest has no bundle \"{}\"", bundle.where, needed));
        }
    }
}

// Every bundle has at least one include, so passing this check also means that its archive is not
// empty.
void RequireAllIncluded(const BundleDeclaration& bundle, std::span<const std::string> files) {
    for (const BundleDeclaration::Include& include : bundle.includes) {
        if (std::ranges::none_of(files, [&](const std::string& file) { return IsWithin(file, include.path); })) {
            throw ContentError(fmt::format("{}: nothing is built at \"{}\"", include.where, include.path));
        }
    }
}

void EmitArchive(JobContext& job, const std::string& output, const std::map<std::string, std::string>& files) {
    job.Emit(output, ZipSource::Pack(files));
}

} // namespace

BundleSet::BundleSet(BuildPlan& plan, std::filesystem::path stagingFolder) : _stagingFolder(std::move(stagingFolder)) {
    for (const SourceFile& source : plan.Claim("bundles/", ".xml")) {
        _bundles.push_back(ReadDeclaration(source, plan));
    }
    // Checked once all are read, since a bundle may need one whose file comes later.
    for (const BundleDeclaration& bundle : _bundles) {
        RequireDependencies(bundle, _bundles);
        for (const BundleDeclaration& other : _bundles) {
            RequireNoOverlap(bundle, other);
        }
    }
}

// Only names and dependencies are filled in; checksums are not needed to follow the graph, and the
// archives may not exist yet.
std::vector<std::string> BundleSet::AllDependencies(const BundleDeclaration& bundle) const {
    BundleManifest graph;
    for (const BundleDeclaration& each : _bundles) {
        graph.bundles[each.name].dependencies = each.dependencies;
    }
    return graph.AllDependencies(bundle.name);
}

// Includes never overlap, so at most one bundle matches and the order does not matter. The pointer
// leads into `_bundles` and is good for as long as this set lives.
const BundleDeclaration* BundleSet::Holding(std::string_view output) const {
    const auto holds = [output](const BundleDeclaration::Include& include) { return IsWithin(output, include.path); };
    const auto found = std::ranges::find_if(
        _bundles, [&](const BundleDeclaration& bundle) { return std::ranges::any_of(bundle.includes, holds); });
    return found == _bundles.end() ? nullptr : &*found;
}

void BundleSet::PlanArchives(BuildPlan& plan) const {
    for (const BundleDeclaration& bundle : _bundles) {
        const std::filesystem::path folder = _stagingFolder / bundle.name;
        const std::vector<std::string> files = Disk::List(folder);
        RequireAllIncluded(bundle, files);

        BuildJob job{.name = "bundle " + bundle.name, .recipe = bundle.archive};
        for (const std::string& file : files) {
            // The full relative name belongs in the recipe because the job's key takes only the
            // file name of each input. Without it, moving "a/x.png" to "b/x.png" would leave the
            // key unchanged and the old archive in place.
            job.recipe += '\n' + file;
            job.inputs.push_back(folder / file);
        }
        // Captures copies, as the job runs after this function has returned.
        job.run = [folder, files, output = bundle.archive](JobContext& context) {
            std::map<std::string, std::string> contents;
            for (const std::string& file : files) {
                contents[file] = Disk::Read(folder / file);
            }
            EmitArchive(context, output, contents);
        };
        plan.Add(std::move(job));
    }
}

void BundleSet::PlanManifest(BuildPlan& plan, const Locator& locate) const {
    // Game content gets a manifest even when it declares no bundles; other content then gets none.
    if (_bundles.empty() && !plan.IsGameContent()) {
        return;
    }
    BundleManifest manifest;
    for (const BundleDeclaration& bundle : _bundles) {
        if (bundle.inManifest) {
            // Reads the archive from disk, so its job must have succeeded first.
            manifest.bundles[bundle.name] = {BundleChecksum::OfFile(locate(bundle.archive)), bundle.dependencies};
        }
    }
    const std::string json = manifest.ToJson();
    // The job has no inputs: the whole text is its recipe, so a changed checksum or dependency
    // makes it stale. Its archive is "AssetBundles/Android/Android".
    plan.Add({.name = "bundle manifest", .recipe = json, .run = [json](JobContext& job) {
                  EmitArchive(job, LocalFolder + Platform, {{ManifestFile, json}});
              }});
}

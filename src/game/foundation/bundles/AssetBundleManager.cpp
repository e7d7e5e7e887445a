/*
 * Loads scenes and assets out of bundles and counts the references to each bundle. Initialize
 * comes first and its operation must finish, since the manifest it loads supplies names,
 * dependencies and checksums. A load then goes through Begin, which takes references on the bundle
 * and its dependencies and starts opening or downloading them, and a routine that waits for them
 * before it loads the item. UnloadAssetBundle gives those references back. Callers follow a load
 * through its shared operation.
 */
#include "game/foundation/bundles/AssetBundleManager.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scenes.h"

namespace AssetBundles {

namespace {

constexpr std::string_view LogPrefix = "[AssetBundleManager] ";

UntilReset<AssetBundleManager> manager;

std::filesystem::path LocalFile(std::string_view bundle) {
    const std::string path = fmt::format("AssetBundles/{}/{}", Utility::GetPlatformName(), bundle);
    return Files::Locate(path).value_or(path);
}

} // namespace

std::string_view Utility::GetPlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::IPhone: return "iOS";
    case RuntimePlatform::MacOS: return "OSX";
    default: return EnumName(platform);
    }
}

void AssetBundleManager::SetSourceAssetBundleURL(std::string address) {
    // Acquire appends the bundle name directly, so the address has to end in a slash: "data"
    // becomes "data/".
    manager->_baseDownloadingURL = address.ends_with('/') ? std::move(address) : address + '/';
}

AssetBundleManager::Operation AssetBundleManager::Initialize(std::function<bool(const std::string&)> isLocal) {
    manager->_isLocal = std::move(isLocal);
    const auto operation = std::make_shared<AssetBundleLoadOperation>();
    Routines::Start(*manager, manager->CoLoadManifest(operation));
    return operation;
}

AssetBundleManager::Operation AssetBundleManager::LoadLevelAsync(const std::string& bundle, const std::string& scene,
                                                                 bool isAdditive) {
    const Operation operation = manager->Begin(bundle, scene);
    // Begin has already failed the operation when there is no manifest; the routine would then
    // look up dependencies in an empty one.
    if (!operation->IsDone()) {
        Routines::Start(*manager, manager->CoLoadLevel(operation, bundle, scene, isAdditive));
    }
    return operation;
}

AssetBundleManager::Operation AssetBundleManager::LoadAssetAsync(const std::string& bundle,
                                                                 const std::string& dataAsset) {
    const Operation operation = manager->Begin(bundle, dataAsset);
    if (!operation->IsDone()) {
        Routines::Start(*manager, manager->CoLoadAsset(operation, bundle, dataAsset));
    }
    return operation;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& bundle) {
    // Names cannot be remapped without the manifest. A load that passed the manifest check holds
    // its references even if it failed later, so it too needs one unload to balance it.
    if (manager->_manifest && manager->_bundles.contains(manager->RemapVariantName(bundle))) {
        for (const std::string& name : manager->WithDependencies(bundle)) {
            manager->Release(name);
        }
    }
}

AssetBundleManager::Operation AssetBundleManager::Begin(const std::string& bundle, const std::string& item) {
    Log::Info("{}Loading {} from {} bundle", LogPrefix, item, bundle);
    Log::Info("{}Loading Asset Bundle : {}", LogPrefix, bundle);
    auto operation = std::make_shared<AssetBundleLoadOperation>();
    if (!_manifest) {
        Fail(*operation, "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return operation;
    }
    // References are taken before the routine starts, so that CoAwaitBundles can find these names
    // in _bundles.
    for (const std::string& name : WithDependencies(bundle)) {
        Acquire(name);
    }
    return operation;
}

Routine AssetBundleManager::CoLoadManifest(Operation operation) {
    const std::string name(Utility::GetPlatformName());
    Log::Info("{}Loading Asset Bundle Manifest: {}", LogPrefix, name);
    // The manifest's bundle is named after the platform. It is entered by hand with a count of 1,
    // because Acquire needs the manifest that is only now being loaded.
    _bundles[name] = {Bundle::Open(LocalFile(name)), LocalFile(name), 1};
    co_await CoAwaitBundles(operation, std::vector{name});
    Finish(*operation, [this] { _manifest = Assets::Load<BundleManifest>("AssetBundleManifest"); });
}

Routine AssetBundleManager::CoLoadLevel(Operation operation, std::string bundle, std::string scene, bool isAdditive) {
    co_await CoAwaitBundles(operation, WithDependencies(bundle));
    if (!operation->Failed()) {
        const SceneOperation load = Scenes::Load(scene, isAdditive ? LoadMode::Additive : LoadMode::Single);
        co_await load;
        // Stored before the operation is marked done, so whoever sees it done can rely on Failed.
        // A bundle failure has already set both flags.
        operation->_failed = load.Failed();
        operation->_isDone = true;
    }
}

Routine AssetBundleManager::CoLoadAsset(Operation operation, std::string bundle, std::string name) {
    co_await CoAwaitBundles(operation, WithDependencies(bundle));
    Finish(*operation, [&] { operation->_asset = DataAsset::Load(name); });
}

Routine AssetBundleManager::CoAwaitBundles(Operation operation, std::vector<std::string> names) {
    // Copies, so that an unload meanwhile takes nothing away from under the wait.
    std::vector<LoadedAssetBundle> awaited;
    awaited.reserve(names.size());
    for (const std::string& name : names) {
        awaited.push_back(_bundles.at(name));
    }
    // The bundles have been started by now, so this only waits for them in turn. The first failure
    // ends the wait and is the one reported.
    for (std::size_t i = 0; i < names.size() && !operation->Failed(); ++i) {
        const Bundle& bundle = *awaited[i].bundle;
        co_await bundle;
        if (!bundle.IsLoaded()) {
            Fail(*operation,
                 fmt::format("Failed downloading bundle {} from {}: {}", names[i], awaited[i].source, bundle.Error()));
        }
    }
}

void AssetBundleManager::Finish(AssetBundleLoadOperation& operation, const std::function<void()>& load) {
    // A ContentError becomes a failed operation, so that callers waiting for it are released.
    // After an earlier failure the load is skipped.
    try {
        if (!operation.Failed()) {
            load();
        }
        operation._isDone = true;
    } catch (const ContentError& error) {
        Fail(operation, error.what());
    }
}

void AssetBundleManager::Fail(AssetBundleLoadOperation& operation, std::string_view error) {
    Log::Error("{}{}", LogPrefix, error);
    operation._failed = operation._isDone = true;
}

/// The game has no active variants, so of "name.a" and "name.b" the first is taken.
std::string AssetBundleManager::RemapVariantName(const std::string& name) const {
    // With "ui.hd" and "ui.sd" in the manifest, "ui", "ui.hd" and "ui.sd" all give the stem "ui."
    // and end up as "ui.hd". The dot keeps "uimain" from matching "ui".
    const std::string stem = name.substr(0, name.find('.')) + '.';
    const auto variant = _manifest->bundles.lower_bound(stem);
    if (variant == _manifest->bundles.end() || !variant->first.starts_with(stem)) {
        return name;
    }
    Log::Warning("{}Ambigious asset bundle variant chosen because there was no matching active variant: {}", LogPrefix,
                 variant->first);
    return variant->first;
}

std::vector<std::string> AssetBundleManager::WithDependencies(const std::string& bundle) const {
    std::vector<std::string> names{RemapVariantName(bundle)};
    for (const std::string& dependency : _manifest->AllDependencies(names.front())) {
        names.push_back(RemapVariantName(dependency));
    }
    return names;
}

void AssetBundleManager::Acquire(const std::string& name) {
    LoadedAssetBundle& entry = _bundles[name];
    ++entry.referencedCount;
    // A bundle that is loading or loaded is shared; one with an error is opened afresh for the new
    // request.
    if (entry.bundle && entry.bundle->Error().empty()) {
        return;
    }
    const BundleManifest::Entry* listed = _manifest->Find(name);
    // A bundle that the manifest does not list has no checksum to compare and is opened locally,
    // without asking _isLocal.
    if (listed && !_isLocal(name)) {
        entry.source = _baseDownloadingURL + name;
        entry.bundle = Bundle::Download(entry.source, listed->checksum);
    } else {
        entry.source = LocalFile(name);
        entry.bundle = Bundle::Open(entry.source, listed ? std::optional(listed->checksum) : std::nullopt);
    }
}

void AssetBundleManager::Release(const std::string& name) {
    const auto found = _bundles.find(name);
    // After two loads of a bundle, the first release leaves its count at 1 and the second erases
    // the entry.
    if (found != _bundles.end() && --found->second.referencedCount == 0) {
        _bundles.erase(found);
        Log::Info("{}{} has been unloaded successfully", LogPrefix, name);
    }
}

} // namespace AssetBundles

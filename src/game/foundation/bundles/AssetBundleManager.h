#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "game/foundation/bundles/AssetBundleLoadOperation.h"

#include <map>

class Bundle;
struct BundleManifest;

namespace AssetBundles {

namespace Utility {
/// The name of a platform's folder of bundles, and of the bundle in it that holds the manifest.
std::string_view GetPlatformName(RuntimePlatform platform = Device::Platform());
} // namespace Utility

/// Loads scenes and assets from bundles, with the bundles that those need. Local bundles ship with the game and the
/// others are downloaded. A bundle stays until it has been unloaded as often as it was asked for, or the game is reset.
class AssetBundleManager final : public Owner {
public:
    using Operation = std::shared_ptr<AssetBundleLoadOperation>;

    static void SetSourceAssetBundleURL(std::string address);
    /// Loads the manifest, which every other load needs. `isLocal` tells the bundles that ship with the game.
    static Operation Initialize(std::function<bool(const std::string& bundle)> isLocal);

    /// A bundle that failed before is tried again.
    static Operation LoadLevelAsync(const std::string& bundle, const std::string& scene, bool isAdditive);
    static Operation LoadAssetAsync(const std::string& bundle, const std::string& dataAsset);
    static void UnloadAssetBundle(const std::string& bundle);

private:
    struct LoadedAssetBundle {
        std::shared_ptr<Bundle> bundle;
        /// The file or the address that it comes from.
        std::string source;
        int referencedCount = 0;
    };

    Operation Begin(const std::string& bundle, const std::string& item);
    Routine CoLoadManifest(Operation operation);
    Routine CoLoadLevel(Operation operation, std::string bundle, std::string scene, bool isAdditive);
    Routine CoLoadAsset(Operation operation, std::string bundle, std::string name);
    Routine CoAwaitBundles(Operation operation, std::vector<std::string> names);
    static void Finish(AssetBundleLoadOperation& operation, const std::function<void()>& load);
    static void Fail(AssetBundleLoadOperation& operation, std::string_view error);

    std::string RemapVariantName(const std::string& name) const;
    std::vector<std::string> WithDependencies(const std::string& bundle) const;
    void Acquire(const std::string& name);
    void Release(const std::string& name);

    std::string _baseDownloadingURL;
    std::function<bool(const std::string&)> _isLocal;
    Asset<BundleManifest> _manifest;
    std::map<std::string, LoadedAssetBundle> _bundles;
};

} // namespace AssetBundles

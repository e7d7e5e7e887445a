#pragma once

#include "engine/scene/DataAsset.h"

namespace AssetBundles {

/// The loading of a scene, an asset or the manifest from a bundle. `co_await` it. One that failed is done too, and
/// has logged why.
class AssetBundleLoadOperation {
public:
    bool IsDone() const { return _isDone; }
    bool Failed() const { return _failed; }

    /// What `LoadAssetAsync` asked for; empty when it is missing or of another class.
    template <class T>
    Ref<T> GetAsset() const {
        return _asset.As<T>();
    }

private:
    friend class AssetBundleManager;

    bool _isDone = false;
    bool _failed = false;
    Ref<DataAsset> _asset;
};

} // namespace AssetBundles

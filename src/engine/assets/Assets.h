#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

/// Loaded, unchanging content, such as a sprite or a rig. It stays valid for as long as anyone holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

/// Loads each asset once and shares it. A class becomes an asset by offering
/// `static Asset<T> Load(std::string_view name)`, which throws `ContentError` when it cannot.
class Assets {
public:
    template <class T>
    static Asset<T> Load(std::string_view name) {
        const Loader load = [](std::string_view wanted) -> std::shared_ptr<const void> { return T::Load(wanted); };
        return std::static_pointer_cast<const T>(FindOrLoad(typeid(T), name, load));
    }

    /// Forgets the assets that nobody holds.
    static void FreeUnused();

private:
    using Loader = std::shared_ptr<const void> (*)(std::string_view);

    static std::shared_ptr<const void> FindOrLoad(std::type_index type, std::string_view name, Loader load);
};

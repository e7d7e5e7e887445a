#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

/// The sprites that menus ask for by name, which is the sprite's own without its folder.
class UI_Repo final : public Component {
public:
    static void Describe(Schema<UI_Repo>& schema);
    static Ref<UI_Repo> Instance() { return _instance; }

    /// Warns and is null when there is none.
    Asset<Sprite> GetSpriteAsset(std::string_view name) const;

    void OnEnable() override { _instance = this; }
    void OnDisable() override { _instance = nullptr; }

private:
    static inline Ref<UI_Repo> _instance;

    std::vector<Asset<Sprite>> _spriteAssets;
};

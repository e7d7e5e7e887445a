#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Image;
class Sprite;

/// One decoration set of the HUD on the options menu's decoration tab; a tap dresses the HUD in it.
class DecorationSettingsButton final : public Component {
public:
    static void Describe(Schema<DecorationSettingsButton>& schema);

    void Init(int decorationSet);
    void ShowCheckMark(bool show);
    void SelectMe();

    bool IsInitialized() const { return _initialized; }
    int DecorationSetIndex() const { return _decorationSet; }

private:
    Ref<Object> _holder;
    Ref<Image> _backing;
    Ref<Image> _icon;
    Ref<Object> _checkMark;
    Ref<Object> _locked;
    Asset<Sprite> _unselectedBacking;
    Asset<Sprite> _selectedBacking;

    int _decorationSet = -1;
    bool _initialized = false;
};

#pragma once

#include "engine/scene/Component.h"

class Image;

/// A stack of the current house's coins that turns on the spot and, unless it is only for show, is collected into
/// the HUD by itself.
class RewardCoin final : public Component {
public:
    static void Describe(Schema<RewardCoin>& schema);

    bool IsCollectable() const { return _collectable; }
    /// Once only.
    void Collect();
    /// Bound to the end of its animation.
    void Complete() { GetObject().Destroy(); }

    void OnStart() override;

private:
    Routine CoAutoCollect();
    Routine CoFlip();

    Ref<Image> _img;
    bool _displayOnly = false;
    int _value = 0;

    bool _collectable = false;
    bool _isFlipping = false;
};

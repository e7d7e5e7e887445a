#pragma once

#include "engine/core/Roster.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class DrawList;

/// Unseen itself, it uncovers the masked sprites wherever its own sprite is at least half opaque.
class SpriteMask final : public Component {
public:
    static void Describe(Schema<SpriteMask>& schema);

    /// Pushes one mask made of all that are enabled. Changes the list's transform.
    static void PushAll(DrawList& list);

    void OnEnable() override { _enabledMasks.Add(this); }
    void OnDisable() override { _enabledMasks.Remove(this); }

private:
    static inline Roster<SpriteMask> _enabledMasks;

    Asset<Sprite> _sprite;
};

#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/DataAsset.h"

/// What a tilemap's cell can hold. Tiles are told apart by identity, so one without a sprite serves to mark cells.
class Tile final : public DataAsset {
public:
    static void Describe(Schema<Tile>& schema);

    const Asset<Sprite>& GetSprite() const { return _sprite; }

private:
    Asset<Sprite> _sprite;
};

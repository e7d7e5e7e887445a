#pragma once

#include "engine/render/Sprite.h"

/// The pictures of one look of the HUD. The options show each set by its icon.
struct DecorationSet {
    Asset<Sprite> icon;
    Asset<Sprite> holder;
    Asset<Sprite> topBar;
    Asset<Sprite> helpButton;
    Asset<Sprite> houseButton;
    Asset<Sprite> mansionButton;
    Asset<Sprite> lottoButton;
    Asset<Sprite> pinataButton;
    Asset<Sprite> shopButton;
};

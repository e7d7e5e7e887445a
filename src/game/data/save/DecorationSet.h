#pragma once

#include "engine/assets/Assets.h"

class Sprite;

/// A skin for the map's HUD. A picture that the set lacks is null.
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

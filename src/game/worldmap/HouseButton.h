#pragma once

#include "game/worldmap/PlannerButton.h"

class SpriteBank;

/// A house on the map's selector strip, with that house's picture.
class HouseButton final : public PolaroidButton {
public:
    static void Describe(Schema<HouseButton>& schema);

    /// The picture is the bank's at the house number, at its own size.
    void SetButton(int houseNumber, int location);
    void GiveLetter() override;

    int HouseNumber() const { return _houseNumber; }

private:
    Ref<Image> _houseImage;
    Ref<SpriteBank> _spriteBank;
    int _houseNumber = 0;
    int _location = 0;
};

/// The way into a house, drawn on its map. The house's own screen is not reached from the map, so it only shows the
/// house.
class HouseEnterButton final : public Component {
public:
    static void Describe(Schema<HouseEnterButton>& schema);

private:
    Ref<Image> _houseImage;
};

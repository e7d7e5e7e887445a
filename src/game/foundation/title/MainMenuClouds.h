#pragma once

#include "engine/ui/Image.h"

/// Lets the images of its children drift to the right for ever. Each comes round again with a new picture, height and
/// speed.
class MainMenuClouds final : public Component {
public:
    static void Describe(Schema<MainMenuClouds>& schema);

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Cloud {
        Ref<Image> image;
        /// In units a second.
        float speed = 0;
    };

    void Place(Cloud& cloud, float x) const;

    std::vector<Asset<Sprite>> _cloudSprites;
    float _cloudSpeedMin = 0;
    float _cloudSpeedMax = 0;
    float _minX = 0;
    float _maxX = 0;
    float _minY = 0;
    float _maxY = 0;

    std::vector<Cloud> _clouds;
};

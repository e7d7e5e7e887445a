#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Sprite;

/// Gives the image on its object a picture from the sale content, once that has arrived.
class ServerSideImageReplacer final : public Component {
public:
    static void Describe(Schema<ServerSideImageReplacer>& schema);

    void OnStart() override;

private:
    void Replace(Asset<Sprite> sprite);

    std::string _imageName;
};

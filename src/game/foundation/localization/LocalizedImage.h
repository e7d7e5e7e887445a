#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

class Sprite;

struct LocalizedImageEntry {
    static void Describe(Schema<LocalizedImageEntry>& schema);

    std::string language;
    Asset<Sprite> sprite;
};

/// Gives its image the sprite of the current language, or else the first, at that sprite's own size.
class LocalizedImage final : public Component {
public:
    static void Describe(Schema<LocalizedImage>& schema);

    void Refresh();

    void OnCreate() override { Refresh(); }

private:
    std::vector<LocalizedImageEntry> _entries;
};

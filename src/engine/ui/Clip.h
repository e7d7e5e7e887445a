#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Insets.h"

/// Confines the pictures and the taps of everything under its object. The object's own graphic is not clipped.
class Clip final : public Component {
public:
    static void Describe(Schema<Clip>& schema);

    /// In the object's space. Taps are confined to this rectangle whatever the shape.
    Rect Window() const { return _padding.Shrink(GetObject().LocalRect()); }
    /// Whether pictures show only where the object's own graphic is solid.
    bool UsesShape() const { return _byShape; }
    /// Off, the object's graphic only gives the shape and catches taps.
    bool ShowsGraphic() const { return _showGraphic; }

private:
    Insets _padding;
    bool _byShape = false;
    bool _showGraphic = true;
};

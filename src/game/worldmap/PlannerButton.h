#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// A button of the level planner's map: a level, a theme, a house or a crate. The map lays the buttons out and sets
/// each up; a tap reaches `HandleButton` through the button's layout.
class PlannerButton : public Component {
public:
    static void Describe(Schema<PlannerButton>& schema);

    /// The tap; a plain planner button does nothing with it.
    virtual void HandleButton() {}
    /// Hands over the button's envelope, for the kinds that carry one.
    virtual void GiveLetter();

    /// Whether the button sparkles when the map shows it.
    bool PixieDust = false;

protected:
    Ref<Object> _envelope;
    Ref<Object> _activeButton;
    Ref<Object> _emptyNode;
    bool _unlocking = false;
};

/// A planner button drawn as a photograph pinned to the map, with an icon and a caption.
class PolaroidButton : public PlannerButton {
public:
    static void Describe(Schema<PolaroidButton>& schema);

    void HandleButton() override;

protected:
    Ref<Object> _polaroid;
    Ref<Image> _icon;
    Ref<Label> _label;
};

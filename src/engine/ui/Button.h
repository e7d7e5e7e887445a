#pragma once

#include "engine/scene/BindableEvent.h"
#include "engine/ui/Selectable.h"

/// A control that raises `onClick` when it is tapped on any of the graphics on or under its object.
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    void OnPointerClick(const PointerEvent& event) override;

    BindableEvent<> Clicked;
};

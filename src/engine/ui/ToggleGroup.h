#pragma once

#include "engine/scene/Component.h"

class Toggle;

/// Keeps at most one of the toggles that name it switched on.
class ToggleGroup final : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    /// The toggle that is on, if any.
    Ref<Toggle> Chosen() const;
    /// Whether a tap may switch off the toggle that is on. Code always may.
    bool AllowsNone() const { return _allowsNone; }

private:
    friend class Toggle;

    void Choose(Ref<Toggle> toggle);

    bool _allowsNone = false;
    Ref<Toggle> _latest;
};

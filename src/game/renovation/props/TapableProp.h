#pragma once

#include "game/renovation/props/Prop.h"

/// A prop of the house view that answers a tap on it. The view offers a tap to the props under the finger in turn,
/// and stops at the first that takes it.
class TapableProp : public Prop {
public:
    /// True when the tap was taken.
    virtual bool HandleTapped() = 0;
};

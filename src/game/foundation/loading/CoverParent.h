#pragma once

#include "engine/scene/Component.h"

/// Scales its object, undistorted, until it covers its parent: a picture of one size then fills any screen.
class CoverParent final : public Component {
public:
    void OnEnable() override { Fit(); }
    void OnLateUpdate() override { Fit(); }

private:
    void Fit();
};

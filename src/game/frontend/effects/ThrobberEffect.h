#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

/// Makes its object swell and shrink while it is enabled, with a rest between throbs if one is given.
class ThrobberEffect final : public Component {
public:
    static void Describe(Schema<ThrobberEffect>& schema);

    float BaseAmplitude() const { return _throbBaseAmplitude; }

    void OnUpdate() override;
    void OnDisable() override { GetObject().SetLocalScale(_throbBaseAmplitude); }

private:
    float _throbBaseAmplitude = 1;
    float _throbSpreadAmplitude = 0.05f;
    /// In degrees a second; one throb is a full turn.
    float _throbSpeed = 360;
    float _secondsBetweenThrobs = 0;

    float _throbCounter = 0;
    Time::Ticks _restEndTime = 0;
};

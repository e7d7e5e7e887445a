#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class Image;

/// The patience bar of an order bubble, with the marks of what serving in time would still earn.
class CustomerMeter final : public Component {
public:
    static void Describe(Schema<CustomerMeter>& schema);

    float Fill() const;
    void SetFill(float fill, bool isPopsicleActive);
    void SetLikeIconVisibility(bool visible);
    void SetMr8IconVisibility(bool visible);
    /// Turns each mark that still shows into its celebration.
    void OrderComplete();

    void OnCreate() override { _likeAnimation->SetActive(false); }
    void OnUpdate() override;

private:
    Ref<Image> _meterFill;
    Ref<Object> _mr8Icon;
    Ref<Object> _likeIcon;
    Ref<Object> _likeAnimation;
    Ref<Object> _mr8Animation;
    Gradient _meterGradient;

    bool _highlightedInTutorial = false;
};

#pragma once

#include "engine/scene/Component.h"

class Animator;
class Image;
class Label;
class ParticleSystem;
class SanctuaryState;

/// One sanctuary on the map of sanctuaries. A reached one shows its title and how far its habitats are restored, and
/// a tap flies the player there; one where no level has opened yet is revealed each time the map is shown.
class SanctuarySelectorZone final : public Component {
public:
    enum class ZoneState { Unavailable, Available };

    static void Describe(Schema<SanctuarySelectorZone>& schema);

    ZoneState State() const { return _state; }
    int SanctuaryNum() const { return _sanctuaryNum; }

    void SanctuarySelected();
    void AnimationEvent_RevealParticles();

    void OnCreate() override;
    void OnStart() override;

private:
    Routine CoReveal();

    /// Looked up once, and kept from one visit of the map to the next.
    static inline Ref<SanctuaryState> _sanctuaryState;

    int _sanctuaryNum = 0;
    Ref<Label> _worldsText;
    Ref<Image> _progressMeter;
    std::string _worldsString;
    Ref<ParticleSystem> _revealParticles;
    Ref<Animator> _revealAnimation;
    Ref<Object> _zoneSprite;
    Ref<Object> _zoneUI;

    ZoneState _state = ZoneState::Unavailable;
    bool _reveal = false;
};

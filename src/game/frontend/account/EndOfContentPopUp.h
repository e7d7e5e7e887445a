#pragma once

#include "game/foundation/menus/Menu.h"

class Animator;
class Label;
class SkeletonGraphic;

/// Tells the player that they have seen all there is for now, with a one-time gift of chef hats, and asks for their
/// opinion.
class EndOfContentPopUp final : public Menu<EndOfContentPopUp> {
public:
    static void Describe(Schema<EndOfContentPopUp>& schema);

    static void Show();

    void OnBackPressed() override;

private:
    void Fill();
    void Button_LeaveFeedback();
    void Button_Close();

    Ref<Object> m_rewardsHolder;
    Ref<Label> m_hatsReward;
    Ref<SkeletonGraphic> _presentationCharacter;
    Ref<Animator> _presentationCharacterAnimator;

    bool _feedback = false;
    /// Set by the first way out, after which the pop-up hears nothing more.
    bool _isLeaving = false;
};

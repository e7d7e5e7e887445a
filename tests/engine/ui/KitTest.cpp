/*
 * Plays ready-made interface content: a pop-up that is opened and closed twice, and a showcase
 * whose texts are measured. The pop-up's events arrive at PopUpListener by handler name, and the
 * listener writes them into one string, so the test can compare their order and number at once.
 */
#include "drive/Hands.h"
#include "engine/animation/animator/Animator.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "support/EngineTest.h"
#include "support/Picture.h"

namespace {

/// Notes what the pop-up frame tells its menu.
class PopUpListener final : public Component {
public:
    static void Describe(Schema<PopUpListener>& schema) {
        schema.Handler("OnMenuIn", &PopUpListener::OnMenuIn);
        // Content calls this handler by the quoted name, which differs from the method's. Renaming
        // the method is harmless, changing the string is not.
        schema.Handler("AnimMoveOutHandler", &PopUpListener::OnMenuOut);
        schema.Handler("OnClose", &PopUpListener::OnClose);
    }

    std::string heard;

private:
    void OnMenuIn() { heard += "in "; }
    void OnMenuOut() { heard += "out "; }
    void OnClose() {
        heard += "close ";
        // Closing is started here by the listener; "out " is noted later, through the other
        // handler.
        GetComponent<Animator>()->SetTrigger("MoveOut");
    }
};

using KitTest = EngineTest;

} // namespace

REGISTER_COMPONENT(PopUpListener);

TEST_F(KitTest, ThePopUpMovesInClosesOnceAndCanComeBack) {
    LoadScene(R"(
        <Object name="Canvas">
          <Canvas/><GraphicRaycaster/><EventSystem/>
          <Object name="Menu" template="ui/PopUp">
            <PopUpListener/>
            <Override path="Panel/Close"><Button onClick="PopUpListener.OnClose"/></Override>
          </Object>
        </Object>)");
    // Hands drives the engine through this callback, so its taps take frames to play out.
    Hands hands([this] { Step(); });
    for (int round = 0; round < 2; ++round) {
        Find<Animator>("Menu").SetTrigger("MoveIn");
        Wait(0.5f);
        EXPECT_EQ(Find("Panel").LocalScale(), Vec2(1));
        hands.Tap(Find("Close").WorldRect().Centre());
        // The second tap lands while the menu is already closing and must not add another "close
        // ".
        hands.Tap(Find("Close").WorldRect().Centre());
        Wait(0.5f);
    }
    EXPECT_EQ(Find<PopUpListener>("Menu").heard, "in close out in close out ");
}

TEST_F(KitTest, EveryTextOfTheShowcaseFitsAtALegibleSize) {
    Scenes::LoadNow("Kit");
    Screen::Resize({1920, 1080});
    Step(2);
    const auto labels = Find("Canvas").GetComponentsInChildren<Label>();
    // With no labels the loop below would pass without having checked anything.
    ASSERT_FALSE(labels.empty());
    for (const Ref<Label>& label : labels) {
        EXPECT_FALSE(label->Overflows()) << label->GetObject().Path();
        EXPECT_GE(label->Arranged().FontSize(), 28) << label->GetObject().Path();
    }
    // The checks above don't end the test when they fail, so the picture is saved for a bad layout
    // as well.
    Picture().Save("Kit");
}

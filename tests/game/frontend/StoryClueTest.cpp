#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/sanctuary/SanctuaryEvents.h"
#include "game/worldmap/StoryCluePopUp.h"

namespace {

/// The garden's clue, lying in the middle of the screen.
class StoryClues : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    void SetUp() override {
        FoundationTest::SetUp();
        BootWithConfiguration();
        LoadScene(R"(<Object name="Camera"><EventSystem/><Camera orthoSize="5.4"/><ColliderRaycaster/></Object>
                     <Object name="Clue"><BoxCollider size="2 2"/>
                       <StoryClue id="HedgehogClue" houseID="FirstHouse" cluePrefab="hud/clues/HedgehogClue"/>
                     </Object>)");
        SanctuaryEvents::ClosedStoryClueEvent.Subscribe(this, [this] { ++closed; });
        Step();
    }

    static bool Telling() { return NarrativeManager::Instance()->InProgress(); }

    /// Taps through the narration to its end.
    void TellToTheEnd() {
        while (Telling()) {
            if (const Ref<NarrativeDialog> dialog = NarrativeManager::Instance()->Dialog()) {
                dialog->CompleteOnClick();
                dialog->ContinueButton();
            }
            Wait(0.5f);
        }
    }

    int closed = 0;
};

} // namespace

TEST_F(StoryClues, ATapTellsOfTheClueThenShowsItAndPuttingItAwayTellsWhatItMeans) {
    hands.Tap({640, 360});
    Step();
    EXPECT_TRUE(Telling());
    EXPECT_FALSE(StoryCluePopUp::Instance());
    TellToTheEnd();
    ASSERT_TRUE(StepUntil([] { return StoryCluePopUp::Instance() && StoryCluePopUp::Instance()->IsFullyIn(); }, 2));
    EXPECT_TRUE(Find("StoryCluePopUp/Panel/Clue/HedgehogClue").IsActive());

    // The back key puts it away at once, and the clue's meaning is told before anyone hears that it closed.
    hands.Strike(Key::Escape);
    Step();
    EXPECT_FALSE(StoryCluePopUp::Instance());
    EXPECT_TRUE(Telling());
    EXPECT_EQ(closed, 0);
    TellToTheEnd();
    EXPECT_EQ(closed, 1);
}

/*
 * Tests the menu stack and the alert queue on a booted game. Two small menus share a base that
 * stores the text they were opened with, which shows which of several queued openings is live.
 * Alerts write each answer with its button into a list, so a test reads off both the order of the
 * alerts and how often one was answered. Menus and alerts need time to come and go, hence the
 * waits between the steps.
 */
#include "game/foundation/menus/Menu.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/alerts/AlertPop.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/menus/MenuManager.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

template <class T>
struct NoteMenu : Menu<T> {
    static void Show(std::string text) {
        // The text is captured by value because an opening can wait in the queue long after Show
        // has returned.
        Menu<T>::Open([text](T& menu) { menu.note = text; });
    }

    void OnBackPressed() override { Menu<T>::Hide(); }

    std::string note;
};

struct LowerMenu final : NoteMenu<LowerMenu> {};
struct UpperMenu final : NoteMenu<UpperMenu> {};

REGISTER_COMPONENT(LowerMenu);
REGISTER_COMPONENT(UpperMenu);

class Menus : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        for (const char* name : {"LowerMenu", "UpperMenu"}) {
            AddFile(fmt::format("templates/menus/{}.xml", name),
                    fmt::format(R"(<Object name="{0}" template="ui/PopUp"><{0}/></Object>)", name));
        }
        Boot();
    }

    void Back() {
        hands.Strike(Key::Escape);
        Wait(1);
    }
};

class Alerts : public Menus {
protected:
    void Show(const std::string& id, bool priority = false) {
        const auto note = [this](const std::string& answered, int button) {
            // The first button counts as 0 and the second as 1, so a1 means that alert a was
            // answered with No.
            answers.push_back(answered + std::to_string(button));
        };
        AlertPop::ShowYesNo(id, id, "AP_Okay", {&States(), note}, priority, 1200);
    }

    /// Taps No on every alert that comes.
    void AnswerAll() {
        // The wait before each look gives the next alert time to come in. The loop ends when none
        // is found a second after the last tap.
        for (Wait(1); Scenes::Find("Alert"); Wait(1)) {
            Tap("Buttons/Second");
        }
    }

    std::vector<std::string> answers;
};

} // namespace

TEST_F(Menus, TheBackKeyGoesToTheTopMenuThenToTheStateAndNowhereWhileLocked) {
    LowerMenu::Show("");
    UpperMenu::Show("");
    Wait(1);
    EXPECT_TRUE(UpperMenu::Instance()->IsFullyIn());
    EXPECT_EQ(Mixer::Snapshot(), Assets::Load<MixerSnapshot>("MenuOpen"));

    InputLocker::Instance()->Lock();
    InputLocker::Instance()->Lock();
    Back();
    EXPECT_TRUE(UpperMenu::Instance());
    // Two locks are lifted by one unlock: locking is a state, not a count, and the next Back
    // already works.
    InputLocker::Instance()->Unlock();

    Back();
    EXPECT_TRUE(LowerMenu::Instance() && !UpperMenu::Instance());
    Back();
    EXPECT_FALSE(MenuManager::Instance()->HasMenus() || AlertPop::IsShowing());
    EXPECT_EQ(Mixer::Snapshot(), Assets::Load<MixerSnapshot>("MenuClosed"));

    // With no menu left the key reaches the state, which answers with an alert whose first button
    // quits.
    Back();
    Tap("Buttons/First");
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(Menus, OpensAreQueuedOnTheLiveMenuAndNoneIsLostAtItsClose) {
    for (const char* note : {"first", "second", "third"}) {
        LowerMenu::Show(note);
    }
    const Ref<LowerMenu> menu = LowerMenu::Instance();
    Wait(1);
    EXPECT_EQ(menu->note, "first");
    // Back hides the first opening, and the same menu object comes in again with the next text
    // from its queue.
    Back();
    EXPECT_EQ(menu->note, "second");
    EXPECT_TRUE(menu->IsFullyIn());
    Back();

    // The third opening is live when the menu is closed, and Show follows before any step. The
    // fourth must therefore arrive on a new object, while the reference to the old one turns null.
    LowerMenu::Close();
    LowerMenu::Show("fourth");
    Wait(1);
    EXPECT_FALSE(menu);
    EXPECT_EQ(LowerMenu::Instance()->note, "fourth");

    UpperMenu::Close();
    EXPECT_TRUE(log.TakeError("Trying to close menu UpperMenu but Instance is null"));
}

TEST_F(Alerts, APriorityAlertInterruptsAndTheOthersKeepTheirOrder) {
    Show("a");
    Show("dropped");
    Show("b");
    Show("dropped");
    // Hide removes both waiting alerts of that id, not just the next one.
    AlertPop::Hide("dropped");
    Wait(1);
    EXPECT_EQ(Find("Alert/Panel").Size().x, 1000);
    EXPECT_EQ(Find<Label>("Alert/Panel/Message").Text(), "Okay");
    EXPECT_EQ(Find<Label>("Buttons/First/Label").Text(), "YES");

    Show("urgent", true);
    Show("worse", true);
    AnswerAll();
    // Each priority alert pushes aside the one on screen, so the latest comes first. The
    // interrupted alert a returns before b, which was still waiting.
    EXPECT_THAT(answers, ElementsAre("worse1", "urgent1", "a1", "b1"));
}

TEST_F(Alerts, AnAnsweredAlertNeitherReturnsNorTakesASecondTap) {
    Show("a");
    Wait(1);
    Tap("Buttons/First");
    // No step lies between the taps, so the second hits an alert that is already answered. The
    // urgent one then interrupts it on its way out and must not put it back in the queue.
    Tap("Buttons/First");
    Show("urgent", true);
    AnswerAll();
    EXPECT_THAT(answers, ElementsAre("a0", "urgent1"));
}

TEST_F(Alerts, APausedAlertComesBackAndABlockerStaysUntilHidden) {
    Show("a");
    AlertPop::Pause();
    AlertPop::ShowBlocker("saving", "", "");
    Wait(5);
    EXPECT_FALSE(Scenes::Find("Buttons/First"));
    AlertPop::Hide("saving");
    AnswerAll();
    EXPECT_THAT(answers, ElementsAre("a1"));

    // AnswerAll returns once no alert is found in the scene, but IsShowing stays true a little
    // longer and falls within the next second.
    EXPECT_TRUE(AlertPop::IsShowing());
    Wait(1);
    EXPECT_FALSE(AlertPop::IsShowing());
}

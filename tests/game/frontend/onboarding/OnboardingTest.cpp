/*
 * Walks the onboarding menu from picking a partner, through confirming and naming, to its closing,
 * and checks the profile along the way. The fixture boots the game, makes a profile and subscribes
 * to it and to the completion event before a test opens the menu, so that what is raised later
 * gets recorded. Tests then go on by tapping named objects once they can be reached, and read
 * labels, the profile, the saved keys and the completion count. A last test needs none of this: it
 * splits texts into keystrokes directly.
 */
#include "drive/Sight.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Markup.h"
#include "game/data/config/Config.h"
#include "game/data/save/Profile.h"
#include "game/foundation/FoundationTest.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/menus/MenuManager.h"
#include "game/foundation/narration/Keystrokes.h"
#include "game/frontend/onboarding/AvatarHolder.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"

namespace {

using PlayerData::Profile;

/// The onboarding menu over the title screen, for a new player.
class Onboarding : public FoundationTest, public Owner {
protected:
    using EngineTest::Find;

    // The profile is made after Boot and before a test calls Open, because with the nickname step
    // off its defaults are expected right after opening. Of each update the key alone is kept,
    // which is enough to tell whether something was saved.
    void SetUp() override {
        FoundationTest::SetUp();
        Boot();
        profile.emplace("player");
        profile->UpdateUserDataEvent.Subscribe(
            this, [this](const std::string& key, const std::string&) { saved.push_back(key); });
        ChooseTutorialCharMenu::Events::CharacterTutorialCompleteEvent.Subscribe(this, [this] { ++completions; });
    }

    void Open() {
        ChooseTutorialCharMenu::Show();
        Wait(1);
    }

    /// Waits for what is on the way and taps.
    void TapWhenThere(std::string_view name) {
        // A failed assertion returns from this helper alone: the tap is skipped, yet the calling
        // test goes on.
        ASSERT_TRUE(StepUntil([name] { return Sight::FindReach(name).point.has_value(); }, 5)) << name;
        Wait(0.6f);
        Tap(name);
        Step(2);
    }

    // With the markup stripped, the comparison is between the characters a player reads, however
    // the label wraps them in tags.
    static std::string Typed(std::string_view label) { return Markup::Strip(Find<Label>(label).Text()); }

    /// Until the label holds the whole of the text.
    bool AwaitTyped(std::string_view label, const std::string& text) {
        return StepUntil([&] { return Typed(label) == text; }, 10);
    }

    void ChoosePartner(std::string_view partner) {
        TapWhenThere(fmt::format("Choose/{}", partner));
        TapWhenThere("Sure/Board/Yes");
        TapWhenThere("PartnerMessage/Continue");
    }

    static InputField& Field() { return Find<InputField>("Nickname/Board/Field"); }
    // Asks for a reachable point, the same condition TapWhenThere waits for, so an object that is
    // there but cannot be reached counts as not shown.
    static bool Shows(std::string_view name) { return Sight::FindReach(name).point.has_value(); }

    std::optional<Profile> profile;
    std::vector<std::string> saved;
    int completions = 0;
};

} // namespace

TEST_F(Onboarding, ThePlayerChoosesAPartnerNamesThemselvesAndTheMenuLeavesTheStack) {
    Open();
    TapWhenThere("Choose/Monica");
    // A second keeper while the first is being chosen changes nothing.
    Tap("Choose/Janet");
    ASSERT_TRUE(StepUntil([] { return Shows("Sure/Board/No"); }, 3));
    EXPECT_EQ(Find<Label>("Sure/Board/Name").Text(), "Monica");
    TapWhenThere("Sure/Board/No");
    // Declining stores nothing, and another partner can then be picked.
    EXPECT_FALSE(profile->TutorialCharacter());
    TapWhenThere("Choose/Olivia");
    EXPECT_EQ(Find<Label>("Sure/Board/Name").Text(), "Olivia");
    TapWhenThere("Sure/Board/Yes");
    // The partner is stored on confirming, before their message has been read.
    EXPECT_EQ(profile->TutorialCharacter(), "Olivia");
    EXPECT_EQ(Find<Label>("PartnerMessage/Bubble/NameTag/Name").Text(), "Olivia");
    EXPECT_TRUE(AwaitTyped("PartnerMessage/Bubble/Text", Utils::Localize("TutorialPickChar")));

    TapWhenThere("PartnerMessage/Continue");
    EXPECT_EQ(Field().Text(), Utils::Localize("TutorialDefaultUsername"));
    Object& tiles = Find("Nickname/Board/List/Viewport/Content");
    ASSERT_EQ(tiles.ChildCount(), 8);
    EXPECT_TRUE(tiles.Child(0).GetComponent<AvatarHolder>()->Selected());
    // Calling the holder directly works even for a picture outside the visible part of the list,
    // which a tap could not reach.
    tiles.Child(5).GetComponent<AvatarHolder>()->ButtonSelected();
    EXPECT_FALSE(tiles.Child(0).GetComponent<AvatarHolder>()->Selected());
    EXPECT_TRUE(tiles.Child(5).GetComponent<AvatarHolder>()->Selected());
    EXPECT_LT(tiles.LocalPosition().x, 0) << "the list is centred on the chosen picture";

    // What the player typed stays their nickname, but is shown as plain text in the greeting.
    Field().SetText("<b>Mo<");
    TapWhenThere("Nickname/Board/Enter");
    EXPECT_EQ(profile->AvatarDataInfo().NickName, "<b>Mo<");
    EXPECT_EQ(profile->AvatarDataInfo().AvatarIndex, 5);
    EXPECT_TRUE(AwaitTyped("NicknameMessage/Bubble/Text", Utils::Localize("TutorialNicknameMsg", {"<b>Mo<"})));

    EXPECT_EQ(completions, 0);
    TapWhenThere("NicknameMessage/Continue");
    EXPECT_EQ(completions, 1);
    Step(2);
    EXPECT_FALSE(ChooseTutorialCharMenu::Instance());
    EXPECT_FALSE(Scenes::Find("ChooseTutorialCharMenu"));
    EXPECT_FALSE(MenuManager::Instance()->HasMenus());
}

/// Tap by tap, the list shows its first picture at its left edge, brings a middle one to its middle, and stops at its
/// last one rather than show empty room beyond it.
TEST_F(Onboarding, TheAvatarListFillsFromItsLeftEdgeAndCentresOnlyAsFarAsItsEnds) {
    Open();
    ChoosePartner("Janet");
    ASSERT_TRUE(StepUntil([] { return Shows("Nickname/Board/Enter"); }, 5));
    Wait(1);
    Object& tiles = Find("Nickname/Board/List/Viewport/Content");
    ASSERT_EQ(tiles.ChildCount(), 8);
    const Rect viewport = *Sight::AreaOf(Find("Nickname/Board/List/Viewport"));
    // The tolerance goes with the list's width: in a viewport 400 wide, an edge may be 40 off and
    // a centre 20.
    const float nearEnd = 0.1f * viewport.Width();
    // A tile without an area gives an empty rectangle instead of dereferencing nothing.
    const auto areaOf = [&tiles](int tile) { return Sight::AreaOf(tiles.Child(tile)).value_or(Rect{}); };
    const auto choose = [&](int tile) {
        tiles.Child(tile).GetComponent<AvatarHolder>()->ButtonSelected();
        Wait(0.5f);
    };

    EXPECT_LT(areaOf(0).min.x - viewport.min.x, nearEnd) << "the first picture opens the list";
    choose(3);
    EXPECT_NEAR(areaOf(3).Centre().x, viewport.Centre().x, nearEnd / 2) << "a middle one is centred";
    choose(7);
    // Together these two bound the last picture's right edge: at most the viewport's, and less
    // than a tenth of the width short of it.
    EXPECT_LE(areaOf(7).max.x, viewport.max.x) << "the last one is in full view";
    EXPECT_LT(viewport.max.x - areaOf(7).max.x, nearEnd) << "and no empty room is shown after it";
    choose(0);
    EXPECT_LT(areaOf(0).min.x - viewport.min.x, nearEnd) << "back at the start, no empty room before the first";
}

TEST_F(Onboarding, ANicknameThatIsTooShortOrRudeIsRefusedUntilThePlayerMendsIt) {
    Open();
    ChoosePartner("Janet");
    // One character is too short, while the two of "Jo" further down are enough; the second name
    // is long enough but contains a look-alike of a rude word.
    const std::pair<const char*, const char*> refused[] = {{"A", "TutorialNameErrorShort"},
                                                           {"Sh!t happens", "TutorialNameError"}};
    for (const auto& [nickname, error] : refused) {
        Field().SetText(nickname);
        TapWhenThere("Nickname/Board/Enter");
        EXPECT_EQ(Find<Label>("Error/Board/Message").Text(), Utils::Localize(error)) << nickname;
        TapWhenThere("Error/Board/Okay");
        EXPECT_FALSE(Shows("Error/Board/Okay"));
        EXPECT_EQ(Field().Text(), nickname) << "the typed text stays";
    }
    // Neither refusal may leave a trace, in the profile or among the saved keys.
    EXPECT_FALSE(profile->AvatarDataInfo().NickName);
    EXPECT_EQ(std::ranges::count(saved, "avatarData"), 0);

    Field().SetText("Jo");
    TapWhenThere("Nickname/Board/Enter");
    EXPECT_EQ(profile->AvatarDataInfo().NickName, "Jo");
    EXPECT_EQ(profile->AvatarDataInfo().AvatarIndex, 0);
}

TEST_F(Onboarding, WithoutTheNicknameStepThePlayerKeepsTheDefaultsAndHearsTheShortMessages) {
    *GameConfig::Config::NicknameAvatarTutorialEnabled = false;
    Open();
    // The defaults are in place as soon as the menu is open, before a partner is chosen.
    EXPECT_EQ(profile->AvatarDataInfo().NickName, Utils::Localize("TutorialDefaultUsername"));
    EXPECT_EQ(profile->AvatarDataInfo().AvatarIndex, 0);
    TapWhenThere("Choose/Monica");
    TapWhenThere("Sure/Board/Yes");
    EXPECT_TRUE(AwaitTyped("PartnerMessage/Bubble/Text", Utils::Localize("TutorialPickCharABTest")));
    TapWhenThere("PartnerMessage/Continue");
    EXPECT_TRUE(AwaitTyped("NicknameMessage/Bubble/Text", Utils::Localize("TutorialNicknameMsgABTest")));
    EXPECT_FALSE(Find("Nickname").IsActiveInTree());
    TapWhenThere("NicknameMessage/Continue");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(profile->TutorialCharacter(), "Monica");
}

TEST_F(Onboarding, APartnerIndexOtherThanOneOrTwoIsJanet) {
    const std::pair<int, std::string_view> partners[] = {
        {0, "Janet"}, {1, "Monica"}, {2, "Olivia"}, {3, "Janet"}, {-1, "Janet"}};
    for (const auto& [index, name] : partners) {
        EXPECT_EQ(ChooseTutorialCharMenu::NameOf(ChooseTutorialCharMenu::PartnerAt(index)), name) << index;
    }
    Open();
    // Picking through the menu with an index outside the table takes the same fallback as
    // PartnerAt.
    ChooseTutorialCharMenu::Instance()->CharacterPicked(7);
    TapWhenThere("Sure/Board/Yes");
    EXPECT_EQ(profile->TutorialCharacter(), "Janet");
    EXPECT_EQ(Find<Image>("PartnerMessage/Portrait").GetSprite(), Assets::Load<Sprite>("narration/Janet/Portrait"));
}

TEST(Keystrokes, ALessThanSignWithoutATagAfterItIsTypedAsAPlainCharacter) {
    // A complete tag comes out whole as one keystroke, and a sign that opens none comes out
    // escaped, even when a closing sign follows later as in the third text. The last text shows
    // that a letter of several bytes is not cut apart.
    const std::pair<std::string_view, std::vector<std::string>> texts[] = {
        {"Hi <b>Mo</b>", {"H", "i", " ", "<b>", "M", "o", "</b>"}},
        {"a<b", {"a", Markup::Escape("<"), "b"}},
        {"1 < 2 > 0", {"1", " ", Markup::Escape("<"), " ", "2", " ", ">", " ", "0"}},
        {"ü<", {"ü", Markup::Escape("<")}},
    };
    for (const auto& [text, keystrokes] : texts) {
        std::vector<std::string> typed;
        // TakeKeystroke removes what it returns from the front of rest, and that is what ends the
        // loop.
        for (std::string_view rest = text; !rest.empty();) {
            typed.push_back(Typing::TakeKeystroke(rest));
        }
        EXPECT_EQ(typed, keystrokes) << text;
    }
}

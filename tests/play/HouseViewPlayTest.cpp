/*
 * Drives the yard view of a house by wheel, pinch, drag and tap, and watches its characters frame
 * by frame. The fixture wins the first level and opens the view, so each test begins with the
 * first house on screen. Scripted commands do most of the input, but a tap on a walking character
 * goes straight through the driver's hands, at a point worked out on the spot. The checks read the
 * view's zoom and position, the characters' path controllers and their bubbles. One helper plays
 * an hour of game time and judges it by timers kept for each character.
 */
#include "app/Application.h"
#include "engine/Engine.h"
#include "engine/animation/animator/AnimatorGraph.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/HomeScreenState.h"
#include "game/renovation/house/DragHome.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/renovation/yard/AStar.h"
#include "game/renovation/yard/CharacterPathController.h"
#include "game/renovation/yard/CharacterStateController.h"
#include "game/renovation/yard/ThoughtController.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <set>

namespace {

/// A player back in the sanctuary from the first level, in the first house's view.
class HouseViewPlay : public PlayTest {
protected:
    // The base class is set up first, as the two steps after it already play the game.
    void SetUp() override {
        PlayTest::SetUp();
        WinTheFirstLevel();
        OpenTheView();
    }

    // Needs the sanctuary on screen, where the button is. It waits for Hazel, so it serves the
    // first house and no other.
    void OpenTheView() { Play("tap HouseViewButton \n until /House/Hazel \n wait 3"); }

    // The name must be that of a character in the house now on screen, since the result of the
    // search is used unchecked.
    static CharacterPathController& Character(std::string_view name) {
        return *Scenes::Find(fmt::format("/House/{}", name))->GetComponent<CharacterPathController>();
    }
    static DragHome& View() { return *DragHome::Instance(); }
    static float CameraSize() { return View().DragCamera()->OrthoSize(); }
    // The position of the view's own object, which is what a drag moves; the camera is a separate
    // object.
    static Vec2 Picture() { return Vec2(View().GetObject().Position()); }

    /// Watches the characters of the house in view for an hour of game time: the homebody lives on the lawn, the
    /// roamer on the lawn and the deck, and the house's pup, if it has one, on the lawn, where it goes about a dog's
    /// business.
    void WanderForAnHour(std::string_view homebody, std::string_view roamer, std::string_view pup = {});
};

} // namespace

TEST_F(HouseViewPlay, OpensFromTheSanctuaryAndGoesBackByTheBackKeyAndByItsBackButton) {
    Play("back \n until SanctuaryUI/Play \n gone /House");
    OpenTheView();
    Play("tap /Hud/Back \n until SanctuaryUI/Play \n gone /House");
}

TEST_F(HouseViewPlay, EachWheelNotchZoomsByAFixedStepAndAPinchZoomsTheWayTheFingersGo) {
    // Zoom factor 1 is the widest view and 0 the closest, with the camera's size running evenly
    // between them. If the sizes were 10 and 6, a factor of 0.8 would give 6 + 0.8 * 4 = 9.2.
    const float widest = View().MaxFOV();
    const float closest = View().MinFOV();
    EXPECT_FLOAT_EQ(View().ZoomFactor(), 1);
    EXPECT_FLOAT_EQ(CameraSize(), widest);
    // Two notches away from the player come closer by two steps of the scene's 0.1, whatever the frame's length.
    Play("wheel 960 200 2");
    EXPECT_NEAR(View().ZoomFactor(), 0.8f, 1e-4f);
    EXPECT_NEAR(CameraSize(), closest + 0.8f * (widest - closest), 1e-3f);
    // Five steps out from 0.8 would come to 1.3, so this needs the upper limit; the 30 steps in
    // that follow would come to -2 and need the lower one.
    Play("wheel 960 200 -5");
    EXPECT_FLOAT_EQ(View().ZoomFactor(), 1) << "never wider than the widest";
    Play("wheel 960 200 30");
    EXPECT_FLOAT_EQ(View().ZoomFactor(), 0) << "never closer than the closest";
    EXPECT_NEAR(CameraSize(), closest, 1e-3f);

    // Five steps back from the closest bring the factor to about 0.5, which leaves the pinch room
    // to move it either way.
    Play("wheel 960 200 -5");
    const float before = View().ZoomFactor();
    Play("pinch 960 200 200");
    const float spread = View().ZoomFactor();
    EXPECT_LT(spread, before - 0.05f) << "fingers apart come closer";
    // The pinch must be over once the fingers are lifted.
    EXPECT_FALSE(View().Pinching());
    Play("pinch 960 200 -120");
    EXPECT_GT(View().ZoomFactor(), spread + 0.05f) << "fingers together look wider";
}

TEST_F(HouseViewPlay, ADragMovesThePictureWithinItsBoxAndTheCameraStays) {
    // Kept to compare at the end: dragging must move the picture under the camera, not the camera
    // over the picture.
    const Vec3 camera = View().DragCamera()->GetObject().Position();
    const Vec2 start = Picture();
    Play("drag 400 150 900 150");
    EXPECT_GT(Picture().x, start.x + 1) << "the picture follows the finger";
    // Far past the right edge, the picture's left side stops at the screen's.
    Play("drag 200 150 1700 150 \n drag 200 150 1700 150 \n drag 200 150 1700 150");
    const Camera& view = *View().DragCamera();
    // Half the view is aspect times size wide, so the limit depends on the window's shape and the
    // zoom. A half-width of 16 would put it at 13 - 16 = -3.
    EXPECT_NEAR(Picture().x, 13 - view.Aspect() * view.OrthoSize(), 1e-3f);
    // Dragged twice, so that the picture is stopped by its limit and not by the length of the
    // drag.
    Play("drag 900 150 900 1000 \n drag 900 150 900 1000");
    EXPECT_NEAR(Picture().y, view.OrthoSize(), 1e-3f) << "the sky's top stops at the screen's";
    EXPECT_EQ(View().DragCamera()->GetObject().Position(), camera);
}

TEST_F(HouseViewPlay, ATapOnACharacterMakesItReactAndItWalksOnAfterwards) {
    CharacterPathController& hazel = Character("Hazel");
    const Label& said = *hazel.GetObject().Find("TalkBox/Bubble/Label")->GetComponent<Label>();
    // Looked up through the game's own localization, so the test follows the text when the lines
    // are reworded.
    const std::vector<std::string> lines = {Utils::LocalizeDict("Yard_Hazel_Roses", "Localizations"),
                                            Utils::LocalizeDict("Yard_Hazel_Weather", "Localizations"),
                                            Utils::LocalizeDict("Yard_Hazel_Worms", "Localizations")};
    int spoken = 0;
    // Not every tap gets a spoken line, so up to 12 are made, and the loop ends early once two
    // lines have been heard.
    for (int tap = 0; tap < 12 && spoken < 2; ++tap) {
        // A reaction or talk still running from before would be taken for the answer to this tap,
        // so both have to be over first.
        ASSERT_TRUE(game->StepUntil([&] { return !hazel.TapReactionRunning() && !hazel.Talking(); }, 20));
        // A walker never rests for the driver's aim, so the tap goes where she stands this frame.
        game->hands.Tap(View().DragCamera()->WorldToScreen(Vec2(hazel.GetObject().Position()) + Vec2(0, 1)));
        ASSERT_TRUE(hazel.TapReactionRunning() || hazel.Talking()) << "a tap is answered at once";
        EXPECT_FALSE(hazel.Walking());
        // The bubble ends with the end of one of her lines, however many times it filled up on the way.
        std::string shown;
        for (int frame = 0; frame < 60 * 12 && hazel.TapReactionRunning(); ++frame) {
            game->Step();
            // Keeps the last text seen while she was talking, because the reaction can go on after
            // her talk is over.
            shown = hazel.Talking() ? said.Text() : shown;
        }
        // A long line fills the bubble more than once and leaves just its tail there, hence the
        // match on the line's end. The length is checked because an empty text counts as the end
        // of any line, and a tap she answered without speaking would then pass as spoken.
        const bool saidALine = shown.size() > 8 && std::ranges::any_of(lines, [&](const std::string& line) {
                                   return line.ends_with(shown);
                               });
        spoken += saidALine ? 1 : 0;
        ASSERT_FALSE(hazel.TapReactionRunning()) << "every reaction ends";
        ASSERT_TRUE(game->StepUntil([&] { return hazel.Walking() || hazel.Talking(); }, 3)) << "and she walks on";
    }
    EXPECT_EQ(spoken, 2) << "most taps get one of her lines, typed out to its end";
}

// Holds the pup's actions against his animator graph: each action he takes on must name a state
// that exists there, and that state must carry the events which mark the deed and its end.
TEST_F(HouseViewPlay, EveryActionOfThePupPlaysAStateWhoseClipTellsWhenItIsOver) {
    const CharacterStateController& pup = *Character("Biscuit").StateController();
    const Asset<AnimatorGraph> graph = AnimatorGraph::Load("yard/firsthouse/YardDog");
    // The state has to be in the graph, as the search result is used unchecked; the loop below
    // asserts that before it counts.
    const auto count = [&](const std::string& state, std::string_view event) {
        const auto& events = graph->states[*graph->FindState(state)].events;
        return std::ranges::count_if(events, [&](const auto& each) { return each.argument == event; });
    };
    for (const CharacterAction action :
         {CharacterAction::DogHouse, CharacterAction::Poop, CharacterAction::Pee, CharacterAction::BuryBone}) {
        EXPECT_TRUE(pup.WillDo(action)) << EnumName(action);
    }
    EXPECT_FALSE(pup.WillDo(CharacterAction::PickUpPoop)) << "his droppings are the people's to pick up";
    // Goes through the actions by number from 0 up to ConvoKara. An action added after that one
    // would not be covered until this bound is moved.
    for (int each = 0; each <= int(CharacterAction::ConvoKara); ++each) {
        const auto action = CharacterAction(each);
        // A chase has no end to wait for.
        if (!pup.WillDo(action) || action == CharacterAction::ChaseCrows) {
            continue;
        }
        const std::string state = CharacterStateController::StateOf(action);
        ASSERT_TRUE(graph->FindState(state)) << EnumName(action) << " plays " << state;
        // Exactly one of each is asked for, so a state that lacks an event fails, and so does one
        // that carries it twice.
        EXPECT_EQ(count(state, "ActionComplete"), 1) << state;
        EXPECT_EQ(count(state, "DoAction"), 1) << state;
    }
    // What he plays walking, running after crows, held, shrugging at a chore and hopping at a tap.
    for (const char* state : {"Idle", "Walk", "Run", "Grabbed", "Talk", "Dance", "Shrug", "Wave"}) {
        EXPECT_TRUE(graph->FindState(state)) << state;
    }
}

// A tap may bring either of two answers, so the test goes on until it has seen both, within 12
// taps. Each single tap must bring one of them and not the other.
TEST_F(HouseViewPlay, ATapOnThePupMakesItHopOrThinkOfABoneAndItNeverSpeaks) {
    CharacterPathController& biscuit = Character("Biscuit");
    const Object& talkBox = *biscuit.GetObject().Find("TalkBox");
    const Object& bubble = *biscuit.GetObject().Find("ThoughtBubble");
    const Image& picture = *bubble.Find("Cloud/Thought")->GetComponent<Image>();
    int hops = 0;
    int bones = 0;
    for (int tap = 0; tap < 12 && (hops == 0 || bones == 0); ++tap) {
        // Clear of the people, so that the tap is his.
        const auto alone = [&] {
            // Worked out anew on each call, since the pup and the people keep moving while the
            // test waits.
            const Vec2 at = Vec2(biscuit.GetObject().Position());
            return std::ranges::none_of(std::array{"Hazel", "Otto"}, [&](const char* name) {
                return glm::distance(Vec2(Character(name).GetObject().Position()), at) < 2.5f;
            });
        };
        // Besides being clear of the people he has to be free: not in a reaction, not in the
        // middle of an action and not held.
        ASSERT_TRUE(game->StepUntil(
            [&] { return !biscuit.TapReactionRunning() && !biscuit.DoingAction() && !biscuit.Held() && alone(); }, 60));
        game->hands.Tap(View().DragCamera()->WorldToScreen(Vec2(biscuit.GetObject().Position()) + Vec2(0, 0.5)));
        ASSERT_TRUE(biscuit.TapReactionRunning()) << "a tap is answered at once";
        bool hopped = false;
        bool thought = false;
        for (int frame = 0; frame < 60 * 8 && biscuit.TapReactionRunning(); ++frame) {
            game->Step();
            // Both flags stay set once raised, as a hop or a thought may be over before the
            // reaction ends.
            hopped = hopped || biscuit.StateController()->Dancing();
            // The bubble is checked first, because its picture can still hold the sprite of an
            // earlier thought while the bubble is hidden.
            thought = thought || (bubble.IsActive() && picture.GetSprite()->Name().ends_with("Icon_Bone"));
            ASSERT_FALSE(talkBox.IsActive()) << "a dog has no lines";
        }
        ASSERT_FALSE(biscuit.TapReactionRunning()) << "every reaction ends";
        // Fails when neither was seen as well as when both were.
        EXPECT_TRUE(hopped != thought) << "each tap gets a hop or a thought of a bone";
        hops += hopped ? 1 : 0;
        bones += thought ? 1 : 0;
        ASSERT_TRUE(game->StepUntil([&] { return biscuit.Walking() || biscuit.DoingAction(); }, 3)) << "he trots on";
    }
    EXPECT_GT(hops, 0);
    EXPECT_GT(bones, 0);
    // The bone must be a picture that was found by its name, not one shown in place of a missing
    // one.
    EXPECT_TRUE(log.Lines("Did not find Icon_Bone").empty());
}

// Steps the engine for an hour of game time and updates one Watch for each character on each
// frame. Standing on no cell or on a blocked one fails at once, while time spent still, acting or
// off the lawn is summed up as the longest stretch and judged at the end. The names must belong to
// the house on screen; with an empty pup the checks that concern a dog are skipped.
void HouseViewPlay::WanderForAnHour(std::string_view homebody, std::string_view roamer, std::string_view pup) {
    // The longest values only grow. A "since" of -1 means that the character is not away or not
    // acting at the moment; otherwise it holds the time at which that stretch began.
    struct Watch {
        double lastBusy = 0;
        double longestStill = 0;
        std::set<std::string> grids;
        double awaySince = -1;
        double longestAway = 0;
        double actingSince = -1;
        double longestActing = 0;
    };
    std::map<std::string, Watch> watches;
    int conversations = 0;
    bool wasTalking = false;
    // Set one whole cool-down before time zero, so that the first talk passes the check on the gap
    // however early it comes.
    double lastTalkEnd = -CharacterPathController::ConversationCoolDownSeconds;
    // The order matters: the talk is checked between the first two, and the pup, when there is
    // one, is read at index 2.
    std::vector<Ref<CharacterPathController>> characters = {&Character(homebody), &Character(roamer)};
    if (!pup.empty()) {
        characters.emplace_back(&Character(pup));
    }
    // What only a dog does, each counted once as it starts.
    const std::set<CharacterAction> dogsBusiness = {CharacterAction::DogHouse, CharacterAction::Poop,
                                                    CharacterAction::Pee, CharacterAction::BuryBone};
    int dogActions = 0;
    bool pupWasActing = false;
    for (const Ref<CharacterPathController>& character : characters) {
        // Without this the time played before the watch began would count as standing still: at 90
        // seconds on the clock, a first idle frame would already give 90.
        watches[character->CharacterName()].lastBusy = Time::Now();
    }
    const double start = Time::Now();
    // Large fixed frames keep an hour of game time quick.
    const int frames = int(60 * 60 / Time::ToSeconds(Time::MaxDelta));
    for (int frame = 0; frame < frames; ++frame) {
        game->GetApplication().GetEngine().Step(Time::MaxDelta);
        const double now = Time::Now();
        for (const Ref<CharacterPathController>& character : characters) {
            Watch& watch = watches[character->CharacterName()];
            // Any of these counts as being busy, so the stillness measured is time spent in none
            // of them.
            if (character->Walking() || character->Held() || character->Talking() || character->DoingAction()) {
                watch.lastBusy = now;
            }
            watch.longestStill = std::max(watch.longestStill, now - watch.lastBusy);
            // An action that never ends would look busy for ever.
            watch.actingSince = character->DoingAction() ? (watch.actingSince < 0 ? now : watch.actingSince) : -1;
            // An action begun at 100 and still going at 130 gives 30. The start is cleared just on
            // a frame without an action, so actions that follow each other without a gap are
            // measured as one.
            watch.longestActing = std::max(watch.longestActing, watch.actingSince < 0 ? 0 : now - watch.actingSince);
            // The character has to be on a cell on every frame, between two steps of a walk as
            // well.
            const Ref<PathNode> cell = character->CurrentNode();
            ASSERT_TRUE(cell) << character->CharacterName();
            ASSERT_FALSE(cell->Blocked()) << character->CharacterName() << " stands on " << cell->GetObject().Path();
            const std::string grid = character->AStarGrid()->GetObject().Name();
            watch.grids.insert(grid);
            // The homebody lives on the lawn: a walk onto the deck's connector takes it up, and it comes straight back.
            if ((character->CharacterName() == homebody || character->CharacterName() == pup) && grid != "Lawn") {
                // The start is kept from the first frame off the lawn, and a single frame back on
                // it clears the stretch.
                watch.awaySince = watch.awaySince < 0 ? now : watch.awaySince;
                watch.longestAway = std::max(watch.longestAway, now - watch.awaySince);
            } else {
                watch.awaySince = -1;
            }
        }
        if (!pup.empty()) {
            const CharacterPathController& dog = *characters[2];
            const CharacterAction action = dog.StateController()->CurrentAction();
            const bool acting = dog.DoingAction() && dogsBusiness.contains(action);
            // Counted on the frame where it starts, so an action that lasts 200 frames is one and
            // not 200.
            if (acting && !pupWasActing) {
                ++dogActions;
            }
            pupWasActing = acting;
            EXPECT_FALSE(dog.Talking()) << pup << " has nothing to say";
        }
        // Both halves are needed: the first must be talking, and to the second, so talk with
        // someone else is not taken for a meeting.
        const bool talking = characters[0]->Talking() && characters[0]->TalkingTo() == characters[1];
        if (talking && !wasTalking) {
            ++conversations;
            // The start and end of a talk are seen at whole frames, so the measured gap may fall a
            // little short of the real one.
            EXPECT_GE(now - lastTalkEnd, CharacterPathController::ConversationCoolDownSeconds - 0.1)
                << "the two keep apart a while after a talk";
        } else if (wasTalking && !talking) {
            lastTalkEnd = now;
        }
        wasTalking = talking;
    }
    // Shows that the clock moved by the steps asked for, without which the limits below would mean
    // little.
    EXPECT_GE(Time::Now() - start, 60 * 60 - 1) << "an hour has passed";
    for (const auto& [name, watch] : watches) {
        EXPECT_LE(watch.longestStill, 10) << name;
        EXPECT_LE(watch.longestActing, 60) << name << " is never caught in an action";
    }
    // The watches are filed under each character's own name, so the names passed in must match
    // those exactly. Another spelling would get a fresh, empty watch here.
    EXPECT_LE(watches[std::string(homebody)].longestAway, 5) << homebody << " keeps to the lawn";
    // The set must match in full: a roamer who stays on the lawn fails, and so does one who gets
    // onto some other grid.
    EXPECT_EQ(watches[std::string(roamer)].grids, (std::set<std::string>{"Deck", "Lawn"})) << roamer << " goes up too";
    EXPECT_GT(conversations, 0) << "the two meet and talk";
    if (!pup.empty()) {
        EXPECT_LE(watches[std::string(pup)].longestAway, 5) << pup << " keeps to the lawn";
        EXPECT_GT(dogActions, 0) << pup << " goes about a dog's business";
    }
}

TEST_F(HouseViewPlay, TheYardCharactersOfEachHouseWanderForAnHourAndAreNeverStuck) {
    // This has to come before the house is changed, since it needs the first house's characters on
    // screen.
    WanderForAnHour("Hazel", "Otto", "Biscuit");
    // The house is named before the switch of state, so that the home screen that opens is this
    // one's.
    RestaurantRoundInfo::Instance()->CurrentHouse = "Lakeside";
    GameState::GameStateManager::Instance()->SwitchStateTo<HomeScreenState>(
        GameState::AbstractGameState::LoadingModeType::Normal);
    Play("until /House/Pearl \n wait 3");
    // No pup is named for this house, so just the two people are watched.
    WanderForAnHour("Pearl", "Basil");
}

TEST_F(HouseViewPlay, AThoughtPopsUpInItsCloudWithItsPictureAndFoldsAwayAfterAWhile) {
    ThoughtController& thoughts = *Character("Hazel").GetObject().GetComponent<ThoughtController>();
    const Object& bubble = *Character("Hazel").GetObject().Find("ThoughtBubble");
    const Image& picture = *bubble.Find("Cloud/Thought")->GetComponent<Image>();
    // Turning, to a prop or to a partner in a talk, turns the thought away: she stands still, and the two have just
    // talked.
    Character("Hazel").SetMoving(false);
    // Each is given the cool-down towards the other, so that neither of them can open a talk while
    // the thought is up.
    Character("Hazel").CoolConversation(Character("Otto"));
    Character("Otto").CoolConversation(Character("Hazel"));
    thoughts.TapThink("Flower", true);
    Play("wait 0.5");
    EXPECT_TRUE(thoughts.Thinking());
    EXPECT_TRUE(bubble.IsActive());
    // The second argument was true here and gives a mirrored bubble; the later call with false
    // gives an unmirrored one.
    EXPECT_EQ(bubble.LocalScale(), Vec2(-1, 1)) << "turned the way she faces";
    EXPECT_TRUE(picture.GetSprite()->Name().ends_with("Icon_Flower"));
    // The wait is longer than the longest thought, so a bubble that stays up fails here.
    ASSERT_TRUE(game->StepUntil([&] { return !thoughts.Thinking(); }, 5)) << "two to four seconds";
    EXPECT_FALSE(bubble.IsActive());
    // A thought with no picture of its own shows the first one.
    thoughts.TapThink("Nothing", false);
    Play("wait 0.5");
    EXPECT_TRUE(picture.GetSprite()->Name().ends_with("Icon_Flower"));
    EXPECT_EQ(bubble.LocalScale(), Vec2(1, 1));
    // Both thoughts show the flower, so the picture alone does not tell them apart. This line in
    // the log shows that the second name was looked up and not found.
    EXPECT_EQ(log.Lines("Did not find Icon_Nothing").size(), 1U);
}

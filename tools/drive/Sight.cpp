/*
 * Looks at the live scenes as a player would: which objects show, where a tap would reach them,
 * and what is wrong with the layout. Names are resolved by a walk from the scene roots, visibility
 * comes from the footprints, and reach is tested by casting rays at points within them. A failed
 * search carries the reason in words, for the caller to report. Positions count from the bottom of
 * the screen, but those written into text are flipped to count from the top.
 */
#include "drive/Sight.h"

#include "drive/Footprint.h"
#include "engine/input/Delivery.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Enabled.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/text/TextBlock.h"
#include "game/foundation/narration/NarrativeDialog.h"
#include "game/frontend/tutorial/TutorialSystem.h"
#include "providers/engagement/local/LocalMessageView.h"

namespace {

/// Where in an area a tap is tried, as fractions of it along each axis, best first.
constexpr float TapFractions[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

// Matches from the last part backwards. "Shop/Buy" fits a Buy with a Shop anywhere above it, not
// just as its parent; "/Shop/Buy" also needs that Shop to be a root.
bool HasName(const Object& object, std::string_view name) {
    // Without a slash this is npos, and npos + 1 wraps to 0, so the whole name is compared.
    const size_t slash = name.rfind('/');
    if (object.Name() != name.substr(slash + 1)) {
        return false;
    }
    if (slash == std::string_view::npos) {
        return true;
    }
    if (slash == 0) {
        return !object.Parent();
    }
    Ref<Object> above = object.Parent();
    // Goes on past an ancestor that has the right name but the wrong ones above it, since a higher
    // one may still fit.
    while (above && !HasName(*above, name.substr(0, slash))) {
        above = above->Parent();
    }
    return bool(above);
}

/// A name looked for, and the objects of it.
struct Sought {
    // Both are views into the caller's text, which must outlive this.
    std::string_view name;
    /// Its last part, at which most objects fail at once.
    std::string_view own;
    std::vector<Ref<Object>> found;
};

void CollectNamed(Object& object, std::vector<Sought>& sought) {
    for (Sought& each : sought) {
        if (object.Name() == each.own && HasName(object, each.name)) {
            each.found.emplace_back(object);
        }
    }
    // Inactive children are walked too, so that a failed search can tell an inactive object from a
    // missing one.
    for (int index = 0; index < object.ChildCount(); ++index) {
        CollectNamed(object.Child(index), sought);
    }
}

/// Every object of each name, in one walk through the scenes.
std::vector<Sought> AllNamed(std::span<const std::string_view> names) {
    // The results keep the order of the names, with an entry even for a name that nothing has;
    // `FindFirstReached` relies on the order.
    std::vector<Sought> sought;
    sought.reserve(names.size());
    for (const std::string_view name : names) {
        sought.push_back({.name = name, .own = name.substr(name.rfind('/') + 1), .found = {}});
    }
    for (const Ref<Object>& root : Scenes::Roots()) {
        CollectNamed(*root, sought);
    }
    return sought;
}

std::vector<Ref<Object>> AllNamed(std::string_view name) {
    return std::move(AllNamed(std::span(&name, 1)).front().found);
}

/// Of the objects of that name, as `AllNamed` found them.
std::string WhyNoneIsFound(std::string_view name, const std::vector<Ref<Object>>& named) {
    if (named.empty()) {
        return fmt::format("there is no object \"{}\"", name);
    }
    // An active object is the better one to report, as it came closer to being seen; only when
    // none is active is the first one called inactive.
    const auto active = std::ranges::find_if(named, [](Ref<Object> each) { return each->IsActiveInTree(); });
    return active == named.end() ? fmt::format("{} is inactive", named.front()->Path())
                                 : fmt::format("{} is off screen or shows nothing", (*active)->Path());
}

/// Whether a tap whose topmost hit is this one counts as a tap on the target, which may be a button's caption.
bool Reaches(const Hit& hit, Object& target) {
    // With a caption as the target, a hit on its button's background is not within the caption,
    // but both lead to the same press target. The test for null keeps two objects without any
    // press target from matching.
    const Ref<Object> taker = FindPressTarget(hit.object);
    return hit.object->IsWithin(target) || (taker && taker == FindPressTarget(target));
}

bool IsDisabledControl(Ref<Object> object) {
    int handlers = 0;
    ForEachHandler<PointerDownHandler>(object, [&](PointerDownHandler&) { ++handlers; });
    // Counts as disabled only when the object has a single handler for the press; with a second
    // one, something else could still respond to it.
    const Ref<Selectable> control = handlers == 1 ? object->GetComponent<Selectable>() : nullptr;
    return control && !control->IsInteractable();
}

Sight::Reach ReachAt(Vec2 point, Object& target) {
    std::vector<Hit> hits;
    Raycaster::RaycastAll(point, hits);
    // The hits come topmost first. If none reaches the target, it takes no taps here; if one does
    // but is not the first, the first one covers it; if it is the first, only a disabled control
    // stands in the way.
    const auto reaching = std::ranges::find_if(hits, [&](const Hit& hit) { return Reaches(hit, target); });
    if (reaching == hits.end()) {
        const std::string instead = hits.empty() ? "" : "; one there would go to " + hits.front().object->Path();
        return {.obstacle = fmt::format("{} takes no taps{}", target.Path(), instead)};
    }
    if (reaching != hits.begin()) {
        return {.obstacle = fmt::format("{} is covered by {}", target.Path(), hits.front().object->Path())};
    }
    if (const Ref<Object> taker = FindPressTarget(reaching->object); IsDisabledControl(taker)) {
        return {.obstacle = fmt::format("{} is not interactable", taker->Path())};
    }
    return {.point = point};
}

/// Keeps the first attempt that succeeds, or else the first of all, and says whether one has succeeded.
bool KeepBest(Sight::Reach& best, Sight::Reach attempt) {
    // A failure is stored only while there is no obstacle yet, and a success replaces any failure.
    // As areas are tried from the centre, the reason reported is usually the one at the centre.
    if (!best.point && (attempt.point || best.obstacle.empty())) {
        best = std::move(attempt);
    }
    return best.point.has_value();
}

bool TryArea(const Rect& area, Object& target, Sight::Reach& best) {
    // Up to 25 points, row by row from the middle. In an area of 200 by 100 at the origin, the
    // first are (100, 50), (60, 50) and (140, 50).
    for (const float y : TapFractions) {
        for (const float x : TapFractions) {
            if (KeepBest(best, ReachAt(area.PointAt({x, y}), target))) {
                return true;
            }
        }
    }
    return false;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        // Line breaks are written out, so that each object keeps to one line of the tree.
        quoted += character == '\n' ? "\\n" : std::string(1, character);
    }
    return quoted + '"';
}

void AppendTree(Object& object, int depth, std::string& tree) {
    // The area takes in the children, so a bare parent of something visible stays in the tree, and
    // a branch that shows nothing is left out whole.
    if (!Sight::AreaOf(object)) {
        return;
    }
    tree += std::string(2 * depth, ' ') + object.Name();
    if (const auto* text = FindEnabled<TextBlock>(object)) {
        tree += " " + Quoted(text->Text());
    }
    // Marks the object that takes the press itself, not a caption or icon that passes it on to a
    // button above.
    if (FindPressTarget(object) == Ref(object)) {
        const std::optional<Vec2> point = Sight::ReachOf(object).point;
        tree += point ? fmt::format(" [tap {:.0f} {:.0f}]", point->x, Sight::FlipY(*point).y) : " [out of reach]";
    }
    tree += '\n';
    for (const Ref<Object>& child : object.Children()) {
        AppendTree(*child, depth + 1, tree);
    }
}

void CollectTappable(Object& object, std::vector<Ref<Object>>& found) {
    if (!Sight::AreaOf(object)) {
        return;
    }
    if (FindPressTarget(object) == Ref(object)) {
        found.emplace_back(object);
    }
    for (const Ref<Object>& child : object.Children()) {
        CollectTappable(*child, found);
    }
}

/// How far past the screen's edge a button may reach, for rounding.
constexpr float EdgeTolerance = 2;

// On a 1280 wide screen, x may run from -2 to 1282.
bool LiesWithinScreen(const Rect& area) {
    const Vec2 screen = Screen::Size();
    return area.min.x >= -EdgeTolerance && area.min.y >= -EdgeTolerance && area.max.x <= screen.x + EdgeTolerance &&
           area.max.y <= screen.y + EdgeTolerance;
}

void CollectFaults(Object& object, std::vector<std::string>& faults) {
    // The footprint is asked for first, so that overflowing text which is faded out, clipped away
    // or off the screen is not reported.
    if (const auto* text = FindEnabled<TextBlock>(object); text && FootprintOf(object) && text->Overflows()) {
        faults.push_back(fmt::format("{} leaves its box: {}", object.Path(), Quoted(text->Text())));
    }
    const Ref<Object> self(object);
    if (FindPressTarget(self) == self && !IsDisabledControl(self)) {
        // Needs the uncut place: a footprint cut to the screen could never reach past its edge.
        if (const std::optional<Rect> place = UncutFootprintOf(object); place && !LiesWithinScreen(*place)) {
            // Flipping swaps top and bottom, so the upper left corner comes from the maximum y. On
            // a 720 high screen, y from 700 to 730 is written as -10 .. 20.
            faults.push_back(fmt::format("{} reaches off the screen, to {:.0f} {:.0f} .. {:.0f} {:.0f}", object.Path(),
                                         place->min.x, Sight::FlipY(place->max).y, place->max.x,
                                         Sight::FlipY(place->min).y));
        }
    }
    for (const Ref<Object>& child : object.Children()) {
        // Goes by activity and not by area as `AppendTree` does, because a button wholly off the
        // screen has no area and would be missed.
        if (child->IsActiveInTree()) {
            CollectFaults(*child, faults);
        }
    }
}

/// A tutorial's own speech bubble over the object that its ring asks the player to tap.
void CollectCoveredRing(std::vector<std::string>& faults) {
    const Ref<TutorialSystem> tutorials = TutorialSystem::Instance();
    const Ref<Object> ringed =
        tutorials && TutorialSystem::TutorialInProgress() ? tutorials->HighlightedObject() : nullptr;
    const std::optional<Rect> target = ringed ? Sight::AreaOf(*ringed) : std::nullopt;
    if (!target) {
        return;
    }
    for (const Ref<NarrativeDialog>& dialog : Scenes::FindComponents<NarrativeDialog>()) {
        const Object& object = dialog->GetObject();
        const Ref<Object> bubble = object.Find("Bubble");
        const std::optional<Rect> area = bubble ? Sight::AreaOf(*bubble) : std::nullopt;
        // The layer tells a tutorial's bubble from the other dialogs, which may overlap the ringed
        // object without being a fault.
        if (object.Layer() == TutorialSystem::TutorialLayerIndex && area && area->Overlaps(*target)) {
            faults.push_back(fmt::format("{} covers the ringed {}", bubble->Path(), ringed->Path()));
        }
    }
}

/// Of the first of the objects that shows and can be reached, or else why the first that shows cannot be.
Sight::Reach FirstReachOf(const std::vector<Ref<Object>>& objects) {
    // Stays without point or obstacle when none of the objects shows; the caller must then supply
    // the reason.
    Sight::Reach best;
    for (const Ref<Object>& each : objects) {
        if (Sight::AreaOf(*each) && KeepBest(best, Sight::ReachOf(*each))) {
            break;
        }
    }
    return best;
}

} // namespace

std::vector<std::string> Sight::Faults() {
    std::vector<std::string> faults;
    for (const Ref<Object>& root : Scenes::Roots()) {
        if (root->IsActiveInTree()) {
            CollectFaults(*root, faults);
        }
    }
    CollectCoveredRing(faults);
    return faults;
}

Ref<Object> Sight::Find(std::string_view name) {
    const std::vector<Ref<Object>> named = AllNamed(name);
    // Takes the first that shows in the order of the walk, whether or not a tap could reach it.
    const auto visible = std::ranges::find_if(named, [](Ref<Object> each) { return AreaOf(*each).has_value(); });
    return visible == named.end() ? nullptr : *visible;
}

std::string Sight::WhyNotFound(std::string_view name) {
    return WhyNoneIsFound(name, AllNamed(name));
}

std::optional<Rect> Sight::AreaOf(const Object& object) {
    // The union of the footprints below, gaps included: (0, 0) to (10, 10) and (20, 0) to (30, 10)
    // give (0, 0) to (30, 10). Its centre may therefore lie on none of them.
    std::optional<Rect> area;
    object.Search(Include::Active, [&](const Object& each) {
        if (const std::optional<Rect> footprint = FootprintOf(each)) {
            area = footprint->Union(area.value_or(*footprint));
        }
        // Answering false keeps the search going through the whole branch.
        return false;
    });
    return area;
}

Sight::Reach Sight::ReachOf(Object& target) {
    // The engagement service's messages take their taps themselves, while the game's input is off.
    if (const Ref<LocalMessageView> view = target.GetComponentInParents<LocalMessageView>();
        view && view->IsShowing()) {
        const std::optional<Rect> area = AreaOf(target);
        return area ? Reach{.point = area->Centre()}
                    : Reach{.obstacle = fmt::format("{} is not visible", target.Path())};
    }
    if (!EventSystem::IsOn()) {
        return {.obstacle = "the event system is off"};
    }
    Reach best;
    // Tries each footprint by itself, since a point of the joint area could fall into a gap
    // between children. The search stops at the first point that works.
    target.Search(Include::Active, [&](const Object& each) {
        const std::optional<Rect> footprint = FootprintOf(each);
        return footprint && TryArea(*footprint, target, best);
    });
    // Takes effect only if nothing was tried, that is, when no footprint was found; otherwise the
    // earlier result stands.
    KeepBest(best, {.obstacle = fmt::format("{} is not visible", target.Path())});
    return best;
}

Sight::Reach Sight::FindReach(std::string_view name) {
    const std::vector<Ref<Object>> named = AllNamed(name);
    Reach best = FirstReachOf(named);
    // Fills in a reason only when no object of that name showed; an obstacle already found says
    // more and is kept.
    KeepBest(best, {.obstacle = WhyNoneIsFound(name, named)});
    return best;
}

std::optional<Vec2> Sight::FindFirstReached(std::span<const std::string_view> names) {
    // One walk finds the objects of all the names, and then the earliest name that can be reached
    // wins, wherever its object stands in the scenes.
    for (const Sought& each : AllNamed(names)) {
        if (const Reach reach = FirstReachOf(each.found); reach.point) {
            return reach.point;
        }
    }
    return std::nullopt;
}

// Lists what shows and takes presses itself; an entry may still be covered or disabled, so ask
// `ReachOf` before tapping.
std::vector<Ref<Object>> Sight::Tappable() {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& root : Scenes::Roots()) {
        CollectTappable(*root, found);
    }
    return found;
}

std::string Sight::Tree() {
    std::string tree;
    for (const Ref<Object>& root : Scenes::Roots()) {
        tree += Tree(*root);
    }
    return tree;
}

std::string Sight::Tree(Object& root) {
    std::string tree;
    AppendTree(root, 0, tree);
    return tree;
}

// Its own inverse, so it converts either way: on a 720 high screen, 100 becomes 620 and 620
// becomes 100.
Vec2 Sight::FlipY(Vec2 position) {
    return {position.x, static_cast<float>(Screen::Size().y) - position.y};
}

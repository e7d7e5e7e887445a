/*
 * Loads small scenes from strings and checks what the loader builds out of templates, data assets,
 * references, event bindings and anchors. The test types list their fields and handlers in
 * Describe, and those names are the attributes and elements that the XML uses. SetUp adds one
 * asset and one template; a test then loads a scene over them and reads the result through Find.
 * Two tests go on to change the live objects, and one expects the load to fail.
 */
#include "engine/scene/Schema.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct PriceList : DataAsset {
    // LunchPrices inherits this description, so leaving price out is reported against LunchPrices,
    // the type named in the file, although the field belongs to the base.
    static void Describe(Schema<PriceList>& schema) { schema.Required("price", &PriceList::price); }

    int price = 0;
};

struct LunchPrices final : PriceList {};

struct Topping {
    static void Describe(Schema<Topping>& schema) {
        schema.Field("count", &Topping::count);
        schema.Field("place", &Topping::place);
    }

    int count = 0;
    // The path is resolved from the object that holds the Stall, so "Counter/Tray" in the template
    // becomes /Left/Counter/Tray for the stall named Left.
    Ref<Object> place;
};

struct Stall final : Component {
    static void Describe(Schema<Stall>& schema) {
        schema.Field("title", &Stall::title);
        schema.Field("sizes", &Stall::sizes);
        schema.Field("toppings", &Stall::toppings);
        schema.Field("rival", &Stall::rival);
        schema.Field("menu", &Stall::menu);
        schema.Field("onOrder", &Stall::onOrder);
        // Registers the name that bindings such as "Stall.Order" use. The event's own int is
        // passed on when the binding gives no argument.
        schema.Handler("Order", &Stall::Order);
    }

    void Order(int count) { orders.push_back(count); }

    std::string title;
    std::vector<float> sizes;
    std::vector<Topping> toppings;
    Ref<Stall> rival;
    Ref<PriceList> menu;
    BindableEvent<int> onOrder;
    // Left out of Describe on purpose of the clone test: content cannot set it, and a clone starts
    // with it empty.
    std::vector<int> orders;
};

REGISTER_DATA_ASSET(LunchPrices);
REGISTER_COMPONENT(Stall);

class SceneContent : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddFile("assets/Lunch.xml", R"(<LunchPrices price="3"/>)");
        // Two objects share the name Tray. One is moved under Counter, the other is placed ahead
        // of Counter as a direct child, so a path has to tell them apart. The binding
        // "Tray:Object.SetActive(false)" reaches the direct child and passes its fixed false
        // instead of the event's number.
        AddFile("templates/Stall.xml", R"xml(
            <Object name="Stall" scale="2">
              <Stall title="Buns" sizes="1, 2.5" menu="Lunch" onOrder="Stall.Order; Tray:Object.SetActive(false)">
                <toppings><Topping count="2" place="Counter/Tray"/></toppings>
              </Stall>
              <Object name="Counter" position="10 0"/>
              <Object name="Tray" parent="Counter"/>
              <Object name="Tray" before="Counter"/>
            </Object>)xml");
    }
};

} // namespace

// An attribute given in the scene replaces the template's value, while a field left out, such as
// sizes, keeps it. Left also refers to Right before Right has been declared, so references can't
// be resolved until the objects exist.
TEST_F(SceneContent, TemplatesNestAndTakeOverrides) {
    LoadScene(R"(
        <Object name="Left" template="Stall" position="100 0" layer="UI">
          <Stall title="Tarts" rival="Right"/>
          <Override path="Counter" position="20 0"><Object name="Bell"/></Override>
        </Object>
        <Object name="Right" template="Stall"/>)");
    const Stall& left = Find<Stall>("Left");
    const Stall& right = Find<Stall>("Right");

    EXPECT_EQ(left.title, "Tarts");
    EXPECT_EQ(right.title, "Buns");
    EXPECT_THAT(left.sizes, ElementsAre(1, 2.5f));
    EXPECT_EQ(left.rival.Get(), &right);
    EXPECT_EQ(left.menu, right.menu);
    EXPECT_EQ(left.menu->price, 3);
    EXPECT_EQ(left.toppings.at(0).place->Path(), "/Left/Counter/Tray");
    // before="Counter" has put this Tray first, although the template lists it last.
    EXPECT_EQ(Find("Right").Child(0).Name(), "Tray");
    // The override moves Counter to 20, and the template's scale of 2 still applies: 100 + 2 * 20
    // = 140. Bell adds no offset of its own.
    EXPECT_EQ(Find("Bell").Position(), Vec3(140, 0, 0));
    EXPECT_EQ(Find("Bell").Layer(), Layers::Find("UI"));
    // A leading slash asks for a root object, and both Counters are children of stalls.
    EXPECT_FALSE(Scenes::Find("/Counter"));
}

TEST_F(SceneContent, ACloneRefersToItselfInsideAndToTheSameThingsOutside) {
    LoadScene(R"(<Object template="Stall"><Stall rival="Other"/></Object><Object name="Other" template="Stall"/>)");
    Stall& original = Find<Stall>("Stall");
    // Changed after loading, so the clone must copy the live values and not build the template
    // afresh.
    original.title = "Changed";
    original.Order(1);

    // The argument becomes the parent, which puts the copy under Other.
    const Ref<Object> copy = original.GetObject().Clone(Find("Other"));
    Stall& twin = *copy->GetComponent<Stall>();
    // Runs both bindings of the copy: its Stall receives 7 and its own Tray is switched off. The
    // original's list and Tray must stay as they were.
    twin.onOrder.Raise(7);

    EXPECT_EQ(twin.title, "Changed");
    // Other lies outside the cloned object, so the reference is kept; the topping's place lies
    // inside and has to point into the copy.
    EXPECT_EQ(twin.rival, original.rival);
    EXPECT_EQ(twin.toppings.at(0).place, copy->Find("Counter/Tray"));
    EXPECT_THAT(twin.orders, ElementsAre(7));
    EXPECT_THAT(original.orders, ElementsAre(1));
    EXPECT_FALSE(copy->Find("Tray")->IsActive());
    EXPECT_TRUE(Find("/Stall/Tray").IsActive());
}

TEST_F(SceneContent, EveryFaultIsReportedWithItsFileAndLine) {
    AddFile("templates/Loop.xml", R"(<Object name="Loop"><Object template="Loop"/></Object>)");
    AddFile("assets/Free.xml", "<LunchPrices/>");
    // Pairs an element with the start of its message. Faults inside another file carry that file's
    // position too, as in the menu case, where the scene's line is followed by assets/Free.xml:1.
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"(<Oven/>)", "Oven: there is no such component"},
        {R"(<LunchPrices/>)", "LunchPrices: LunchPrices cannot be used here"},
        {R"(<Stall titel="x"/>)", "titel: Stall has no such field"},
        {R"(<Stall sizes="1, big"/>)", "sizes: expected a number"},
        {R"(<Stall rival="Nobody"/>)", "rival: there is no object \"Nobody\""},
        {R"(<Stall menu="Free"/>)", "menu: assets/Free.xml:1: price: LunchPrices needs this field"},
        {R"(<Stall onOrder="Stall.Close"/>)", "onOrder: there is no handler Stall.Close"},
        {R"x(<Stall onOrder="Stall.Order(many)"/>)x", "onOrder: expected a whole number"},
        {R"(<Object name="X" layer="Sky"/>)", "layer: expected a layer"},
        {R"(<Object template="Nothing"/>)", "template: there is no template"},
        {R"(<Object template="Loop"/>)", "Object: templates/Loop.xml:1: Object: the template \"Loop\" holds itself"},
        {R"(<Override path="Nowhere"/>)", "Override: there is no object"},
    };
    std::string objects;
    for (const auto& [element, message] : faults) {
        // The line break gives each fault a line of its own, so entry i is expected on line i + 1.
        // Elements must therefore stay on one line.
        objects += "<Object name=\"Faulty\">" + element + "</Object>\n";
    }
    try {
        LoadScene(objects);
        FAIL();
    } catch (const ContentError& error) {
        // A single error carries the whole list: loading goes on past a fault and throws at the
        // end.
        for (std::size_t i = 0; i < faults.size(); ++i) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("scenes/Test.xml:{}: {}", i + 1, faults[i].second)));
        }
    }
    EXPECT_TRUE(Scenes::Loaded().empty());
}

TEST_F(SceneContent, RectanglesFollowTheirAnchors) {
    LoadScene(R"(
        <Object name="Panel" size="400 200" pivot="0 0" scale="2">
          <Object name="Fill" anchor="0 0 1 1" size="-20"><Object name="Corner" anchor="1 1" position="-5 -5"/></Object>
        </Object>)");
    // Stretched anchors add the size to the parent's: 400 - 20 = 380 by 200 - 20 = 180, centred,
    // so 10 to 390 and 10 to 190. Panel's scale of 2 doubles these.
    EXPECT_EQ(Find("Fill").WorldRect(), (Rect{{20, 20}, {780, 380}}));

    Find("Panel").SetSize({100, 100});
    Object& corner = Find("Corner");
    // Fill is now 80 wide and ends at 90. Corner sits 5 inside that, at 85, and the scale makes it
    // 170. Its local position counts from Fill's middle at 50: 85 - 50 = 35.
    EXPECT_EQ(corner.Position(), Vec3(170, 170, 0));
    EXPECT_EQ(corner.LocalPosition(), Vec3(35, 35, 0));

    corner.Unparent();
    EXPECT_EQ(corner.Position(), Vec3(170, 170, 0));
    // Leaving the parent keeps the place and size in the world, so the scale inherited from Panel
    // moves into Corner itself.
    EXPECT_EQ(corner.LocalScale(), Vec2(2));
    // Fill is a child of Panel, so this would close a loop in the hierarchy.
    EXPECT_THROW(Find("Panel").SetParent(Find("Fill"), Keep::Local), std::logic_error);
}

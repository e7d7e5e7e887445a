#include "engine/render/DrawingTest.h"
#include "engine/render/ShownSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

#include <set>

namespace {

/// Stands for a component that makes copies of templates.
class PictureMaker final : public Component {
public:
    static void Describe(Schema<PictureMaker>& schema) { schema.Field("made", &PictureMaker::_made); }

private:
    std::vector<Template> _made;
};

REGISTER_COMPONENT(PictureMaker);

class TextureResidenceTest : public DrawingTest {
protected:
    /// A square of one colour that counts how often the graphics card asks for its texels.
    static std::shared_ptr<Texture> Counted(Color color, int& made) {
        return std::make_shared<Texture>(Int2(16), [color, &made] {
            ++made;
            return Bitmap::Filled(Int2(16), color);
        });
    }

    static void ShowOn(std::string_view name, std::shared_ptr<const Texture> texture) {
        const SpriteShape shape{.size = Vec2(16), .trimmed = {Vec2(0), Vec2(16)}, .uv = Texture::WholeUv};
        Find<SpriteRenderer>(name).SetSprite(std::make_shared<Sprite>(std::string(name), std::move(texture), shape));
    }

    static bool IsResident(const Texture& texture) {
        const std::vector<const Texture*> resident = Screen::ResidentTextures();
        return std::ranges::find(resident, &texture) != resident.end();
    }
};

TEST_F(TextureResidenceTest, WhatTheLastFrameDidNotDrawIsReleasedAndMadeAgainWhenDrawn) {
    Show(R"(
        <Object name="Kept" position="100 100" scale="4"><SpriteRenderer/></Object>
        <Object name="Dropped" position="300 100" scale="4"><SpriteRenderer/></Object>)");
    int keptMade = 0;
    int droppedMade = 0;
    const std::shared_ptr<Texture> kept = Counted(Red, keptMade);
    const std::shared_ptr<Texture> dropped = Counted(Green, droppedMade);
    ShowOn("Kept", kept);
    ShowOn("Dropped", dropped);
    const Picture both;
    Find("Dropped").SetActive(false);
    const Picture withoutDropped;

    Screen::ReleaseUndrawnTextures(true);
    EXPECT_TRUE(IsResident(*kept));
    EXPECT_FALSE(IsResident(*dropped));

    Find("Dropped").SetActive(true);
    const Picture again;
    EXPECT_TRUE(again.Shows({100, 100}, Red));
    EXPECT_TRUE(again.Shows({300, 100}, Green));
    EXPECT_EQ(keptMade, 1);
    EXPECT_EQ(droppedMade, 2);
}

TEST_F(TextureResidenceTest, APreparedTextureIsMadeOnceWithItsLevelsAndOutlastsOneReleaseThatKeepsIt) {
    Show(R"(<Object name="Small" position="100 100" scale="0.5" active="false"><SpriteRenderer/></Object>)");
    const Picture started;
    int shownMade = 0;
    int unseenMade = 0;
    const std::shared_ptr<Texture> shown = Counted(Blue, shownMade);
    const std::shared_ptr<Texture> unseen = Counted(Green, unseenMade);
    ShowOn("Small", shown);
    int forgottenMade = 0;
    const std::shared_ptr<Texture> forgotten = Counted(Red, forgottenMade);
    EXPECT_TRUE(Screen::PrepareTexture(*forgotten));
    Screen::ReleaseUndrawnTextures(false);
    EXPECT_FALSE(IsResident(*forgotten));

    EXPECT_TRUE(Screen::PrepareTexture(*shown));
    EXPECT_TRUE(Screen::PrepareTexture(*unseen));
    EXPECT_FALSE(Screen::PrepareTexture(*unseen));
    Screen::ReleaseUndrawnTextures(true);
    EXPECT_TRUE(IsResident(*unseen));
    // The screen is smaller than content is made for, so the levels for drawing it shrunk are already there.
    Find("Small").SetActive(true);
    const Picture small;
    EXPECT_TRUE(small.Shows({100, 100}, Blue));
    EXPECT_EQ(shownMade, 1);

    Screen::ReleaseUndrawnTextures(true);
    EXPECT_TRUE(IsResident(*shown));
    EXPECT_FALSE(IsResident(*unseen));
    EXPECT_EQ(unseenMade, 1);
}

TEST_F(TextureResidenceTest, ObjectsCanShowTheSpritesOfInactiveChildrenRigsAndTemplatesMadeInTurn) {
    AddFile("rigs/Hand.xml",
            R"(<Rig><Bone name="hand"/><Slot name="hand" show="Fist"/><Skin name="Red" art="puppet/Red"/></Rig>)");
    AddFile("templates/Outer.xml", R"(<Object name="Outer"><PictureMaker made="Inner"/></Object>)");
    AddFile("templates/Inner.xml",
            R"(<Object name="Inner"><PictureMaker made="Outer"/><SpriteRenderer sprite="puppet/Blue/Hat"/></Object>)");
    struct Case {
        const char* objects;
        std::vector<const char*> sprites;
    };
    const Case cases[] = {
        {R"(<Object name="A"><Object name="B" active="false"><SpriteRenderer sprite="drawing/Flag"/></Object>
              <SpriteRenderer sprite="drawing/Disc"/></Object>)",
         {"drawing/Flag"}},
        {R"(<Object name="A"><PictureMaker made="Outer"/></Object>)", {"puppet/Blue/Hat"}},
        {R"(<Object name="A" active="false"><SkeletonRenderer rig="Hand"/></Object>
            <Object name="C"><SpriteRenderer sprite="drawing/Flag"/></Object>)",
         {"puppet/Red/Fist", "drawing/Flag"}},
    };
    for (const Case& test : cases) {
        const Ref<Scene> scene = LoadScene(test.objects);
        std::set<const Texture*> expected;
        for (const char* name : test.sprites) {
            expected.insert(&Assets::Load<Sprite>(name)->GetTexture());
        }
        std::multiset<const Texture*> found;
        for (const Asset<Sprite>& sprite : SpritesOnEachTexture(scene->Roots())) {
            found.insert(&sprite->GetTexture());
        }
        EXPECT_EQ(found, std::multiset(expected.begin(), expected.end())) << test.objects;
    }
}

} // namespace

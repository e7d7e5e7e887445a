#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "game/sanctuary/SanctuaryFixture.h"

#include <set>

namespace {

constexpr std::string_view HilltopArt = "pets/hilltop/";

class PetArt : public SanctuaryFixture {
protected:
    /// The art folders of every sprite that the rigs of the scene's figures load, hidden ones included.
    static std::set<std::string> FoldersLoaded() {
        std::set<std::string> folders;
        for (const Ref<SkeletonRenderer>& figure : Scenes::FindComponents<SkeletonRenderer>(Include::Inactive)) {
            for (const RigSkin& skin : figure->GetSkeleton().GetRig()->skins) {
                for (const std::vector<Asset<Sprite>>& slot : skin.sprites) {
                    for (const Asset<Sprite>& sprite : slot) {
                        if (sprite) {
                            folders.insert(
                                sprite->Name().substr(0, sprite->Name().size() - sprite->ShortName().size()));
                        }
                    }
                }
            }
        }
        return folders;
    }
};

/// A rig loads the sprites of all its skins, so the hilltop's pets, whose pictures have an atlas of their own, must not
/// share a rig with the first sanctuary's: each of the first sanctuary's pets would then load the hilltop's pages too.
TEST_F(PetArt, OnlyTheHilltopsPetsLoadTheHilltopsPetArt) {
    LoadScene(R"(
        <Object name="FirstHouse" template="sanctuary/scene/FirstHouse"/>
        <Object name="Lakeside" template="sanctuary/scene/Lakeside"/>)");
    const std::set<std::string> first = FoldersLoaded();
    ASSERT_TRUE(first.contains("pets/Beagle/")) << "the first sanctuary's pets were not found";
    for (const std::string& folder : first) {
        EXPECT_FALSE(folder.starts_with(HilltopArt)) << folder;
    }

    LoadScene(R"(<Object name="Hilltop" template="sanctuary/scene/Hilltop"/>)");
    const std::set<std::string> hilltop = FoldersLoaded();
    for (const std::string_view pet : {"Collie/", "FoxCub/", "Gosling/"}) {
        EXPECT_TRUE(hilltop.contains(std::string(HilltopArt) + std::string(pet))) << pet;
    }
}

} // namespace

/*
 * Checks when the shipped house art can be looked up and what a lookup returns. The scene brings
 * up the repos before the configuration is installed, because the same house number must give
 * nothing before that step and art after it.
 */
#include "game/data/store/HouseAssetsRepo.h"

#include "engine/render/Sprite.h"
#include "game/data/config/ConfigTest.h"

namespace {

using HouseAssetsRepoTest = ConfigTest;

TEST_F(HouseAssetsRepoTest, TheShippedArtIsFoundByHouseNumberOnceThereIsAConfiguration) {
    LoadScene(R"(<Object template="plugins/ConfigPlugin"/><Object template="init/ItemRepos"/>)");
    const HouseAssetsRepo& repo = *HouseAssetsRepo::Instance();
    EXPECT_FALSE(repo.GetAssetsForHouseNum(0));

    Install(R"(<houses><house name="FirstHouse"><restaurant/><crates><crate/></crates></house></houses>)");
    const HouseAssets* first = repo.GetAssetsForHouseNum(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first, repo.GetAssetsForHouseId("FirstHouse"));
    EXPECT_EQ(first->CoinIcon->ShortName(), "Coin");
    EXPECT_FALSE(repo.GetAssetsForHouseNum(1));
    ASSERT_TRUE(first->GetAssetsForRestaurantIndex(0));
    // An empty theme name still finds an icon, while the unmatched name z gives null and no
    // fallback.
    EXPECT_TRUE(first->GetAssetsForRestaurantIndex(0)->GetThemeIcon(""));
    EXPECT_FALSE(first->GetAssetsForRestaurantIndex(0)->GetThemeIcon("z"));
    EXPECT_FALSE(first->GetAssetsForRestaurantIndex(1));
}

} // namespace

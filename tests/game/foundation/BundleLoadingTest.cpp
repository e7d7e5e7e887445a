/*
 * Tests loading scenes out of an asset bundle that has to be downloaded first. A local server
 * plays the download host, and a test decides whether and when it serves the bundle. The setup
 * mounts a manifest that lists the bundle, then initialises the manager, and waits for that to
 * finish before a scene is requested. The tests cover retrying after a failure and how long a
 * shared bundle stays mounted.
 */
#include "engine/assets/BundleManifest.h"
#include "engine/assets/FileSource.h"
#include "engine/assets/Files.h"
#include "engine/assets/ZipSource.h"
#include "engine/scene/Scenes.h"
#include "game/foundation/bundles/AssetBundleManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using AssetBundles::AssetBundleManager;

namespace {

/// A downloaded bundle "patch" with two scenes, and a shipped manifest that lists it.
class BundleLoading : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::filesystem::path archive = dataFolder.Path() / "patch";
        ZipSource::Write(archive, {{"scenes/Patch.xml", "<Scene><Object name=\"Patch\"/></Scene>"},
                                   {"scenes/Bed.xml", "<Scene><Object name=\"Bed\"/></Scene>"}});
        // These bytes are what the server hands out later. They come from the same file as the
        // checksum in the manifest, so the download matches it.
        patch = FolderSource(dataFolder.Path()).Read("patch").value();

        BundleManifest manifest;
        manifest.bundles["patch"] = {BundleChecksum::OfFile(archive), {}};
        const std::filesystem::path shipped = dataFolder.Path() / "shipped";
        std::filesystem::create_directories(shipped / "AssetBundles/Android");
        ZipSource::Write(shipped / "AssetBundles/Android/Android", {{"AssetBundleManifest.json", manifest.ToJson()}});
        Files::Mount(std::make_shared<FolderSource>(shipped));

        AssetBundleManager::SetSourceAssetBundleURL(server.Url("/bundles"));
        const auto manifestLoad = AssetBundleManager::Initialize([](const std::string&) { return false; });
        ASSERT_TRUE(StepUntil([&] { return manifestLoad->IsDone() && !manifestLoad->Failed(); }));
    }

    bool Load(const std::string& scene) {
        const auto load = AssetBundleManager::LoadLevelAsync("patch", scene, true);
        // A finished load is not enough: it must have succeeded and the scene must really be
        // there.
        return StepUntil([&] { return load->IsDone(); }) && !load->Failed() && Scenes::Get(scene);
    }

    LoopbackServer server;
    std::string patch;
};

TEST_F(BundleLoading, AFailedDownloadIsTriedAgainByTheNextRequest) {
    EXPECT_FALSE(Load("Patch"));
    EXPECT_TRUE(log.TakeError("Failed downloading bundle patch from " + server.Url("/bundles/patch")));

    server.Serve("/bundles/patch", patch);
    EXPECT_TRUE(Load("Patch"));
}

TEST_F(BundleLoading, IsDownloadedOnceAndStaysUntilEachRequestHasLetGo) {
    server.Serve("/bundles/patch", patch);
    const auto first = AssetBundleManager::LoadLevelAsync("patch", "Patch", true);
    // The first request has had no step to finish in, so both loads overlap and must share one
    // download.
    EXPECT_TRUE(Load("Bed"));
    EXPECT_TRUE(first->IsDone() && Scenes::Get("Patch"));
    EXPECT_EQ(server.RequestCount("/bundles/patch"), 1);

    AssetBundleManager::UnloadAssetBundle("patch");
    EXPECT_TRUE(Files::Exists("scenes/Patch.xml"));
    // Two loads hold the bundle, so its files vanish only with the second unload.
    AssetBundleManager::UnloadAssetBundle("patch");
    EXPECT_FALSE(Files::Exists("scenes/Patch.xml"));
}

} // namespace

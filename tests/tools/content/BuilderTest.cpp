/*
 * Runs whole builds over small content folders and checks which jobs ran, what lies in the output
 * folders and which faults come back. Most tests build, change a source or an output, and build
 * again, since the second build shows what is remembered. ScriptStep adds jobs that are cached and
 * counted, so that reuse of the cache can be seen.
 */
#include "content/builder/BuildStep.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/ZipSource.h"
#include "tools/content/ContentBuildTest.h"

#include <atomic>

using namespace testing;

namespace {

// Counts over all builds until a test sets it back to 0; being atomic, it stays right if jobs run
// on several threads.
std::atomic<int> scriptRuns;

/// Ships what each shell script prints.
class ScriptStep final : public BuildStep {
public:
    void Plan(BuildPlan& plan) const override {
        for (const SourceFile& source : plan.Claim("scripts/", ".sh")) {
            // The job holds a copy of the source, because it runs after the loop variable is gone.
            plan.Add({.name = source.name, .inputs = {source.path}, .cached = true, .run = [source](JobContext& job) {
                          ++scriptRuns;
                          job.Emit(source.path.stem().string() + ".txt", job.RunProgram({"sh", source.path}));
                      }});
        }
    }
};

// Builder::Build is passed no steps, so registering is how this one gets into the plan.
REGISTER_BUILD_STEP(ScriptStep);

using BuilderTest = ContentBuildTest;

TEST_F(BuilderTest, RedoesOnlyWhatChangedAndRemovesWhatIsStale) {
    Write("a.csv", "1");
    Write("old/b.csv", "2");
    Write("endpoint/c.csv", "3");
    EXPECT_THAT(Build(), SizeIs(3));
    // Files under endpoint/ go to the endpoint's folder, without that prefix.
    EXPECT_EQ(Disk::Read(folders.endpoint / "c.csv"), "3");

    // The file is written anew with the same text, so only its contents may decide that nothing is
    // to be done.
    Write("a.csv", "1");
    EXPECT_THAT(Build(), IsEmpty());

    Write("a.csv", "4");
    std::filesystem::remove(folders.source / "old/b.csv");
    EXPECT_THAT(Build(), ElementsAre("a.csv"));
    EXPECT_EQ(Disk::Read(folders.data / "a.csv"), "4");
    // The folder must go too once its last file is stale. Removing it isn't reported as a job.
    EXPECT_FALSE(std::filesystem::exists(folders.data / "old"));
}

TEST_F(BuilderTest, PutsRightWhatAnInterruptedBuildLeft) {
    Write("a.csv", "first");
    Build();
    // A build of an edit that has since been undone was killed before it wrote its ledger.
    Disk::Write(folders.data / "a.csv", "second");
    Disk::Write(folders.data / "b.csv.17.part", "half");

    // The source still reads as it did in the last finished build, so only a look at the output
    // itself can show that it is wrong.
    Build();
    EXPECT_THAT(Disk::List(folders.data), ElementsAre("a.csv"));
    EXPECT_EQ(Disk::Read(folders.data / "a.csv"), "first");
}

TEST_F(BuilderTest, AnotherBuildTreeReusesCachedWorkUnlessItIsDamaged) {
    // Each tree has its own data and work folders, while sources and cache are shared. Whatever a
    // new tree doesn't have to run must come from the cache.
    const auto buildInto = [this](const std::string& tree) {
        folders.data = root / tree / "data";
        folders.work = root / tree / "work";
        Build();
        EXPECT_EQ(Disk::Read(folders.data / "greet.txt"), "hello\n");
    };
    scriptRuns = 0;
    Write("scripts/greet.sh", "echo hello");
    buildInto("first");
    buildInto("second");
    EXPECT_EQ(scriptRuns, 1);

    const std::filesystem::path entry = folders.cache / Disk::List(folders.cache).at(0);
    // A cut entry must be noticed and its job run again, which brings the count from 1 to 2,
    // rather than shipped short.
    std::filesystem::resize_file(entry, std::filesystem::file_size(entry) - 2);
    buildInto("third");
    EXPECT_EQ(scriptRuns, 2);
}

TEST_F(BuilderTest, ReportsEveryFailedJobAndTriesItAgain) {
    Write("scripts/bad.sh", "echo out of tune; exit 3");
    Write("scripts/twin.sh", "echo");
    Write("twin.txt", "");
    // The second round shows that a failed job isn't remembered as done. The twins clash because
    // the script's output has the name of a file that is shipped as it is.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT(Builder::Build(folders).faults,
                    UnorderedElementsAre(AllOf(HasSubstr("bad.sh"), HasSubstr("out of tune")),
                                         HasSubstr("makes twin.txt, and so does")));
    }
}

TEST_F(BuilderTest, BundlesTakeTheirFilesOutOfTheShippedFolder) {
    Write("version.txt", "1.4.0\n");
    Write("scenes/Diner.xml", "<Scene/>");
    Write("scenes/DinerUpgrade.xml", "<Scene/>");
    Write("sale/Offer.csv", "1");
    WriteSvg("diner/Grill", "viewBox='0 0 4 4'", "");
    // This build ships every file loose, so the next one has to take the bundled ones away again.
    Build();
    Write("bundles/grills.xml", "<Bundle local='true'><Include path='art/diner'/></Bundle>");
    Write("bundles/diner.xml", "<Bundle><Include path='scenes/Diner.xml'/><Needs bundle='grills'/></Bundle>");
    Write("bundles/sale.xml", "<Bundle address='sales/1/sale'><Include path='sale'/></Bundle>");
    Build();

    const std::string diner = "pawvale/googleplay/live/1.4.0/AssetBundles/diner";
    // A bundle without an address gets one made from the version, trimmed of its line break; the
    // sale keeps its own.
    EXPECT_THAT(Disk::List(folders.endpoint), ElementsAre(diner, "sales/1/sale"));
    // Only the local bundle stays in the data folder. DinerUpgrade.xml stays loose, as an include
    // matches whole names and not beginnings.
    EXPECT_THAT(Disk::List(folders.data), ElementsAre("AssetBundles/Android/Android", "AssetBundles/Android/grills",
                                                      "scenes/DinerUpgrade.xml", "version.txt"));
    EXPECT_TRUE(ZipSource(folders.data / "AssetBundles/Android/grills").Exists("art/diner/sprites.atlas"));

    Write("scenes/Diner.xml", "<Scene></Scene>");
    // The bundle's new checksum changes the manifest, while the other bundles are left alone.
    EXPECT_THAT(Build(), ElementsAre("scenes/Diner.xml", "bundle diner", "bundle manifest"));
    const ZipSource manifestBundle(folders.data / "AssetBundles/Android/Android");
    const auto manifest = BundleManifest::FromJson(manifestBundle.Read("AssetBundleManifest.json").value(), "");
    // The sale, which has an address of its own, isn't listed.
    EXPECT_THAT(manifest.bundles, ElementsAre(Key("diner"), Key("grills")));
    EXPECT_EQ(manifest.Find("diner")->checksum, BundleChecksum::OfFile(folders.endpoint / diner));
    EXPECT_THAT(manifest.AllDependencies("diner"), ElementsAre("grills"));
}

TEST_F(BuilderTest, RefusesFaultyBundles) {
    Write("a/one.csv", "");
    Write("b/two.csv", "");
    Write("bundles/good.xml", "<Bundle><Include path='a'/></Bundle>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Include path='c'/>", "bad.xml:2: nothing is built at \"c\""},
        {"<Include path='a/one.csv'/>", "good.xml:1 includes \"a/one.csv\" too"},
        {"<Include path='b'/><Needs bundle='lost'/>", "bad.xml:1: the manifest has no bundle \"lost\""},
    };
    for (const auto& [body, fault] : cases) {
        Write("bundles/bad.xml", std::string("<Bundle>\n") + body + "</Bundle>");
        EXPECT_THAT(Builder::Build(folders).faults, ElementsAre(HasSubstr(fault)));
    }
}

} // namespace

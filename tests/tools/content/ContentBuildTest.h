/*
 * Gives each test a temporary content folder to write sources into, build and, if wanted, mount
 * for loading. Tests call Write or WriteSvg first, then Build or BuildAndMount.
 */
#pragma once

#include "content/builder/Builder.h"
#include "content/builder/Disk.h"
#include "engine/assets/Files.h"
#include "engine/core/Statics.h"
#include "engine/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

/// A content folder of the test's own, with its own outputs and cache.
class ContentBuildTest : public testing::Test {
protected:
    ContentBuildTest() {
        // With the cache inside the temporary folder, no run can profit from an earlier one.
        folders.cache = root / "cache";
        folders.isGameContent = false;
    }

    // Statics outlive a test, so they are cleared here, while the folder still exists.
    ~ContentBuildTest() override { Statics::Clear(Lifetime::UntilQuit); }

    void Write(const std::string& source, std::string_view text) const { Disk::Write(folders.source / source, text); }

    void WriteSvg(const std::string& sprite, const std::string& attributes, const std::string& body) const {
        Write("art/" + sprite + ".svg",
              "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>");
    }

    /// Answers the jobs that ran.
    std::vector<std::string> Build() const {
        const BuildReport report = Builder::Build(folders);
        // EXPECT is used because ASSERT can't return from a function with a result.
        EXPECT_THAT(report.faults, testing::IsEmpty());
        return report.built;
    }

    void BuildAndMount() const {
        Build();
        Files::Mount(std::make_shared<FolderSource>(folders.data));
    }

    // The order matters: each of these three is initialised from the one before.
    TemporaryFolder temporary;
    std::filesystem::path root = temporary.Path();
    BuildFolders folders = BuildFolders::In(root, root / "content");
};

/*
 * Checks how picture names become file paths inside an art folder. One test fills a temporary
 * folder and resolves good and bad names against it, the other looks for a few pictures in the
 * default art folder. Names carry no extension and may include subfolders, and a name that cannot
 * be resolved gives an empty result.
 */
#include "platform/render/picture_catalog.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace convoy::platform {
namespace {

using convoy::testing::TempDir;
using convoy::testing::WriteBytes;

TEST(PictureCatalog, ResolvesNamesToFilesUnderTheArtFolder) {
    TempDir art;
    std::filesystem::create_directories(art.path() / "vehicles");
    WriteBytes(art.path() / "cell.svg", "<svg/>");
    WriteBytes(art.path() / "cell.png", "png");
    WriteBytes(art.path() / "coin.png", "png");
    WriteBytes(art.path() / "vehicles" / "truck_03.svg", "<svg/>");
    // This file really exists next to the folder, so the climbing name below must fail because it
    // leaves the folder, not because nothing is there.
    WriteBytes(art.path().parent_path() / "outside.svg", "<svg/>");
    const PictureCatalog catalog(art.path());

    struct Case {
        const char* name;
        const char* want;  // relative to the folder; empty for none
        const char* why;
    };
    const Case cases[] = {
        {"cell", "cell.svg", "the vector picture wins over a bitmap of the same name"},
        {"coin", "coin.png", "a bitmap serves when there is no vector picture"},
        {"vehicles/truck_03", "vehicles/truck_03.svg", "subfolders"},
        {"truck", "", "unknown names"},
        {"", "", "the empty name"},
        {"../outside", "", "names may not climb out of the folder"},
        {"/etc/passwd", "", "nor be absolute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto found = catalog.resolve(c.name);
        if (*c.want == '\0') {
            // The message is built only when the check fails, which is when there is a path to
            // print.
            EXPECT_FALSE(found) << *found;
        } else {
            // Stops the test on a missing result, since the next line reads through it.
            ASSERT_TRUE(found);
            EXPECT_EQ(*found, art.path() / c.want);
        }
    }
}

TEST(PictureCatalog, TheShippedArtHasTheFirstPictures) {
    const PictureCatalog catalog(PictureCatalog::DefaultDirectory());
    for (const char* name : {"icon", "cell", "background"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(catalog.resolve(name));
    }
}

}  // namespace
}  // namespace convoy::platform

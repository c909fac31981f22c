// The pictures of the README's gallery and of the tutorial are what vexa
// makes of their scenes today (scripts/doc_pictures.sh renders them again).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/vexa/support/png_read.h"
#include "tests/vexa/support/support.h"

namespace {

// Checks that every scene kept with the documentation still renders exactly to its stored picture.
// doc_pictures pairs each scene file with the picture of the same stem, and the test renders each
// scene again and compares dimensions and pixels.
struct doc_picture {
  std::string scene;
  std::string picture;
};

std::vector<doc_picture> doc_pictures() {
  // VEXA_SOURCE_DIR comes from the build. Both folders are joined to it, so the test only works on
  // a source tree.
  const std::string root = VEXA_SOURCE_DIR;
  std::vector<doc_picture> pictures;
  const std::pair<const char*, const char*> folders[] = {{"/scenes", "/docs/gallery/"},
                                                         {"/scenes/tutorial", "/docs/tutorial/"}};
  for (const auto& [scenes, docs] : folders) {
    // directory_iterator does not descend into subfolders, so listing /scenes does not also pick
    // up /scenes/tutorial.
    for (const auto& entry : std::filesystem::directory_iterator(root + scenes)) {
      if (entry.path().extension() != ".vexa") continue;
      // For example, scenes/tutorial/x.vexa is paired with docs/tutorial/x.png.
      pictures.push_back(
          {entry.path().string(), root + docs + entry.path().stem().string() + ".png"});
    }
  }
  return pictures;
}

TEST(DocPictures, EachSceneHasItsCurrentPicture) {
  const std::vector<doc_picture> pictures = doc_pictures();
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(pictures.empty());
  for (const doc_picture& p : pictures) {
    const decoded_png kept = read_png(p.picture);
    ASSERT_FALSE(kept.rgb.empty()) << "no picture " << p.picture << " for " << p.scene;
    const run_result run = run_vexa_with({"--quiet", "--png", "now.png", p.scene}, "", false);
    ASSERT_EQ(run.status, 0) << p.scene << "\n" << run.out << run.err;
    const decoded_png now = read_png(run.dir + "/now.png");
    EXPECT_EQ(now.width, kept.width) << p.picture;
    EXPECT_EQ(now.height, kept.height) << p.picture;
    // Dimensions are compared first, so a size change is reported on its own before the pixel
    // mismatch.
    EXPECT_TRUE(now.rgb == kept.rgb)
        << p.picture << " differs from what " << p.scene << " renders: run scripts/doc_pictures.sh";
  }
}

}  // namespace

/*
 * Bakes small content trees in a temporary folder and checks the faults, the incremental work and
 * the bundles that come out, then exercises box packing and pixel handling directly. A fixture
 * test hands BakeWith a map of paths and texts, which are written under content, and reads the
 * resulting CBOR back from data. Both folders last for the whole test, so a second bake builds on
 * the files and results of the first.
 */
#include "bake/baker.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bake/art/image.h"
#include "bake/art/packing.h"
#include "bake/error.h"
#include "bake/files.h"
#include "bake/json.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

std::string Svg(const std::string& attributes = "", const std::string& fill = "red") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" {}>
                        <rect width="40" height="20" fill="{}"/></svg>)",
                     attributes, fill);
}

class BakerTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = fs::temp_directory_path() / "vexmoor-bake-XXXXXX";
    // mkdtemp replaces the X's in place, which is why the pattern is a mutable string and becomes
    // the root only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _root = pattern;
  }
  void TearDown() override { fs::remove_all(_root); }

  // Adds or overwrites the given files and leaves earlier ones alone, so an empty map bakes the
  // folder again as it stands. The result is the number of pictures and sounds that had to be
  // rendered.
  int BakeWith(const Files& files) {
    for (const auto& [name, text] : files) WriteFile(_root / "content" / name, text);
    return BakeContent(_root / "content", _root / "data");
  }
  Json Bundle(const std::string& file) { return Json::from_cbor(ReadFile(_root / "data" / file)); }
  // A document is CBOR within CBOR: the bundle stores its data as a binary value, which needs
  // decoding a second time.
  Json Document(const std::string& section, const std::string& name) {
    return Json::from_cbor(Bundle("Main.bundle").at(section).at(name).at("data").get_binary());
  }

  fs::path _root;
};

TEST_F(BakerTest, FaultsNameTheirFileAndLine) {
  const std::pair<Files, std::string> cases[] = {
      {{{"clips/A.yaml", "a: 1\nb: }"}}, "clips/A.yaml:2: "},
      {{{"texts/A.yaml", "a: 1\na: 2"}}, "texts/A.yaml:2: duplicate key 'a'"},
      {{{"clips/A.yaml", ""}, {"clips/x/A.yaml", ""}}, "clips/x/A.yaml:1: duplicate name 'A'"},
      {{{"scenes/S.yaml", "- name: A\n  postion: 1"}}, "scenes/S.yaml:2: unknown node key"},
      {{{"scenes/S.yaml", "- name: A\n  Button:"}}, "scenes/S.yaml:2: no 'Button' to remove"},
      {{{"scenes/S.yaml", "- name: A\n  template: T"}}, "scenes/S.yaml:2: unknown template 'T'"},
      {{{"scenes/S.yaml", "- set:\n    B: {}"}}, "scenes/S.yaml:2: no node 'B'"},
      {{{"scenes/S.yaml", "- template: T\n  with: {x: 1}"}, {"templates/T.yaml", "{}"}},
       "scenes/S.yaml:2: template 'T' has no parameter 'x'"},
      {{{"templates/T.yaml", "\nname: ${x}"}}, "templates/T.yaml:2: unknown parameter 'x'"},
      {{{"templates/A.yaml", "template: B"}, {"templates/B.yaml", "children:\n- template: A"}},
       "templates/B.yaml:2: template 'A' contains itself"},
      {{{"config/A.yaml", "X: 1\nbase: B"}}, "config/A.yaml:2: unknown base 'B'"},
      {{{"config/A.yaml", "base: A"}}, "config/A.yaml:1: 'A' is its own base"},
      {{{"bundles/B.yaml", "atlases:\n- ui"}}, "bundles/B.yaml:2: 'ui' is not among the atlases"},
      {{{"art/ui/a.svg", "<svg>\n<g>\n</svg>"}}, "art/ui/a.svg:3: bad SVG"},
      {{{"art/ui/a.svg", Svg("\ndata-border='1 2'")}}, "art/ui/a.svg:2: data-border takes 4"},
      {{{"art/ui/list.yaml", "\na: {emoji: Ж}"}}, "art/ui/list.yaml:2: the emoji font has no"},
      {{{"art/ui/list.yaml", "a: {emoji: 🍋🍋}"}}, "art/ui/list.yaml:1: the emoji font has no"},
      {{{"sound/a.yaml", "tracks:\n- {instrument: bell, notes: H4}"}},
       "sound/a.yaml:2: 'H4' is not a note"},
      {{{"settings.json", "{\n,}"}}, "settings.json:2: "},
  };
  for (const auto& [files, message] : cases) {
    // BakeWith never deletes, so without this the broken files of one case would still be there to
    // fail the next.
    fs::remove_all(_root / "content");
    try {
      BakeWith(files);
      ADD_FAILURE() << "no fault: " << message;
    } catch (const ContentError& error) {
      // Only the beginning is compared, which leaves the wording after "clips/A.yaml:2: " to the
      // YAML parser.
      EXPECT_TRUE(std::string(error.what()).starts_with("content/" + message)) << error.what();
    }
  }
}

TEST_F(BakerTest, RendersOnlyWhatChangedAndRemovesWhatIsGone) {
  // Two pictures and one sound make 3. The pictures share a name, which is no duplicate because
  // they belong to different atlases.
  EXPECT_EQ(BakeWith({{"art/ui/a.svg", Svg()},
                      {"art/game/a.svg", Svg()},
                      {"sound/ding.yaml", "tracks: [{instrument: bell, notes: C5}]"}}),
            3);
  // A new config document reaches the bundle without anything being rendered, so the count is 0.
  EXPECT_EQ(BakeWith({{"config/A.yaml", "X: 2"}}), 0);
  EXPECT_EQ(Document("config", "A")["X"], 2);

  const Json pages = Bundle("Main.bundle")["pages"];
  // Only the picture in ui changed; the one in game and the sound are reused, hence 1.
  EXPECT_EQ(BakeWith({{"art/ui/a.svg", Svg("", "blue")}}), 1);
  EXPECT_NE(Bundle("Main.bundle")["pages"]["ui/0"], pages["ui/0"]);

  ASSERT_TRUE(fs::exists(_root / "data/Sounds/ding.ogg"));
  fs::remove(_root / "content/sound/ding.yaml");
  // Nothing new is written here; the bake has to notice that the source is gone and delete its
  // output.
  BakeWith({});
  EXPECT_FALSE(fs::exists(_root / "data/Sounds/ding.ogg"));
}

TEST_F(BakerTest, ListedTemplatesAndPagesShipInTheirOwnBundle) {
  BakeWith({{"art/far/_shape.svg", Svg("data-resolution='0.5' data-border='1 2 3 4'", "${fill}")},
            {"art/far/list.yaml",
             "red: {svg: _shape, with: {fill: red}}\nbear: {emoji: 🐻‍❄️, size: 68}"},
            {"templates/T.yaml", "{}"},
            {"bundles/extra.yaml", "{templates: [T], atlases: [far]}"}});

  // What a bundle lists must move there rather than be copied. The sprite descriptions are still
  // read from the main bundle below, although their page is in the extra one.
  for (const char* section : {"templates", "atlases", "pages"}) {
    EXPECT_EQ(Bundle("Bundles/extra.bundle")[section].size(), 1u) << section;
    EXPECT_TRUE(Bundle("Main.bundle")[section].empty()) << section;
  }
  const Json sprites = Document("sprites", "far");
  // Only the two listed entries count: _shape.svg serves as a source for "red" and does not become
  // a sprite itself.
  EXPECT_EQ(sprites.size(), 2u);
  // The size stays in the SVG's own units, 40 by 20, despite the resolution of 0.5.
  EXPECT_EQ(sprites["red"]["size"], Json({40, 20}));
  EXPECT_EQ(sprites["red"]["border"], Json({1, 2, 3, 4}));
  EXPECT_EQ(sprites["bear"]["size"], Json({68, 64}));
}

TEST(BakeArt, PackedBoxesStayOnTheirPageAndNeverOverlap) {
  std::vector<Extent> boxes;
  // Gives a fixed, varied mix with widths from 1 to 100 and heights from 1 to 90; i = 3, for
  // example, gives 12 by 70.
  for (int i = 0; i < 200; ++i) boxes.push_back({1 + i * 37 % 100, 1 + i * 53 % 90});
  const Packing packing = Pack(boxes, 256);

  std::vector<Image> pages;
  for (const auto [width, height] : packing.Pages) {
    EXPECT_LE(std::max(width, height), 256);
    pages.emplace_back(width, height);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto [page, left, top] = packing.Spots[i];
    ASSERT_LE(left + boxes[i].Width, pages[page].Width);
    ASSERT_LE(top + boxes[i].Height, pages[page].Height);
    for (int y = 0; y < boxes[i].Height; ++y) {
      // Each box counts up the pixels it covers, which start at 0, so a pixel that is already 1
      // belongs to an earlier box.
      for (int x = 0; x < boxes[i].Width; ++x) ASSERT_EQ(pages[page].At(left + x, top + y)++, 0u);
    }
  }
}

TEST(BakeArt, EdgesKeepTheirColorUnderStraightAlpha) {
  Image image(2, 1);
  // Half-transparent red with its color premultiplied: 0x80 of red at alpha 0x80 becomes the full
  // 0xff once divided by alpha. The pixel to its right stays fully clear.
  image.At(0, 0) = 0x80800000;
  Unpremultiply(image);
  BleedColors(image);
  // The 2 by 1 image with a margin of 2 on every side fills the page exactly: 2 + 2 + 2 across and
  // 2 + 1 + 2 down.
  Image page(6, 5);
  CopyExtruded(image, page, 2, 2, 2);
  EXPECT_EQ(page.At(0, 0), 0x80ff0000);
  // This corner repeats the clear pixel, which keeps alpha 0 but has taken the red of its
  // neighbor.
  EXPECT_EQ(page.At(5, 4), 0x00ff0000u);
}

}  // namespace
}  // namespace Bake

/*
 * Runs the whole content build on small folders and checks two of its parts alone. A test writes
 * sources with Put, runs the steps with BuildAll, then compares the produced files or the list of
 * problem lines, where an empty list means that nothing was reported. The ContentCheck tests need
 * no folders and call the name table and the UTF-8 check directly. Problem lists are compared
 * whole, so the wording and order of the messages are part of what is checked.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BuildStep.h"
#include "HelpPagesStep.h"
#include "IconsStep.h"
#include "TextFilesStep.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

using namespace Content;
using Engine::Files::Exists;
using Engine::Files::Read;
using Engine::Files::Replace;

namespace {

// A content folder, an output folder and a tiny installed icon set of two icons and two aliases.
class ContentBuildTest : public testing::Test {
  protected:
    void SetUp() override {
        Engine::Files::CreateFolder(content());
        Engine::Files::CreateFolder(packages() / "@iconify-json" / "mono");
        // The blade has no size, so it takes the set's 512 by 512, and it draws in currentColor,
        // which an entry can set. The gem brings its own 32 by 32 and a fixed red. The alias
        // blade-left mirrors its parent, while loop is its own parent and so never leads to a
        // drawing.
        Replace(packages() / "@iconify-json" / "mono" / "icons.json", R"({
            "prefix": "mono", "width": 512, "height": 512,
            "icons": {
                "blade": {"body": "<path fill=\"currentColor\" d=\"M0 0h9\"/>"},
                "gem": {"body": "<path fill=\"#ff0000\" d=\"M1 1h2\"/>", "width": 32, "height": 32}
            },
            "aliases": {"blade-left": {"parent": "blade", "hFlip": true}, "loop": {"parent": "loop"}}
        })");
    }
    std::filesystem::path content() const { return dir_ / "content"; }
    std::filesystem::path output() const { return dir_ / "out"; }
    std::filesystem::path packages() const { return dir_ / "packages"; }
    // Creates parent folders first, so the name may contain subfolders. A second Put under the
    // same name replaces the text, which is how tests change a source between builds.
    void Put(const std::string& name, const std::string& text) {
        Engine::Files::CreateFolder((content() / name).parent_path());
        Replace(content() / name, text);
    }
    // Each call builds into the same output folder, so a second call in one test meets the files
    // left by the first.
    std::vector<std::string> BuildAll() { return Build(content(), output(), packages(), AllSteps()).Lines(); }

    // GoogleTest makes a new fixture object for each test, so each starts with its own folder.
    TempFolder dir_;
};

TEST_F(ContentBuildTest, IconsBecomeColouredSvgAndTextIsCopied) {
    Put("icons.yaml",
        "sword:\n  icon: mono:blade\n  color: \"#e8dcc0\"\nleft:\n  icon: mono:blade-left\ngem:\n  icon: mono:gem\n");
    Put("terms/en.yaml", "greeting: Hello\n");
    EXPECT_EQ(BuildAll(), std::vector<std::string>{});

    // The entry's colour takes the place of currentColor, and the set's 512 by 512 gives both the
    // size and the view box.
    EXPECT_EQ(Read(output() / "Icons/sword.svg"),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
              "<path fill=\"#e8dcc0\" d=\"M0 0h9\"/></svg>\n");
    // This entry names no colour, so currentColor becomes white. Scaling x by -1 alone would move
    // the drawing to between -512 and 0; the shift by the width brings it back, so x = 9 lands on
    // 512 - 9 = 503.
    EXPECT_NE(
        Read(output() / "Icons/left.svg").find("<g transform=\"translate(512 0) scale(-1 1)\"><path fill=\"#ffffff\""),
        std::string::npos);
    // The icon's own size wins over the set's 512.
    EXPECT_NE(Read(output() / "Icons/gem.svg").find("viewBox=\"0 0 32 32\""), std::string::npos);
    EXPECT_EQ(Read(output() / "terms/en.yaml"), "greeting: Hello\n");
    EXPECT_FALSE(Exists(output() / "icons.yaml")) << "the icon list is the icon step's, not a copied file";

    // A removed entry takes its output with it, while files that other tools put beside ours stay; a build that
    // changes nothing leaves files untouched.
    Replace(output() / "Icons/rendered-elsewhere.svg", "<svg/>");
    // The gem entry is the same in both lists, so an unchanged write time shows that its picture
    // was not written again.
    auto before = std::filesystem::last_write_time(output() / "Icons/gem.svg");
    Put("icons.yaml", "gem:\n  icon: mono:gem\n");
    EXPECT_EQ(BuildAll(), std::vector<std::string>{});
    EXPECT_FALSE(Exists(output() / "Icons/sword.svg"));
    EXPECT_TRUE(Exists(output() / "Icons/rendered-elsewhere.svg"));
    EXPECT_EQ(std::filesystem::last_write_time(output() / "Icons/gem.svg"), before);
}

TEST_F(ContentBuildTest, ProblemsNameFileLineAndEntry) {
    Put("icons.yaml",
        "sword:\n"                // 1
        "  icon: mono:blade\n"    // 2
        "  colr: \"#fff\"\n"      // 3
        "sword:\n"                // 4
        "  icon: mono:blade\n"    // 5
        "axe:\n"                  // 6
        "  icon: mono:hatchet\n"  // 7
        "gem:\n"                  // 8
        "  icon: mono:gem\n"      // 9
        "  color: \"#00ff00\"\n"  // 10
        "ring:\n"                 // 11
        "  icon: mono:blade\n"    // 12
        "  color: gold\n"         // 13
        "../up:\n"                // 14
        "  icon: mono:blade\n"    // 15
        "staff:\n"                // 16
        "  color: \"#fff\"\n"     // 17
        "loop:\n"                 // 18
        "  icon: mono:loop\n"     // 19
        "wand:\n"                 // 20
        "  icon: other:wand\n");  // 21
    Put("broken.yaml", "a: [1, 2\n");
    Put("bad.json", "{\"a\": }");
    // The letters take bytes 0 to 2. Byte 3 opens a three-byte sequence, but a newline follows
    // instead of a continuation byte, so the problem is placed at 3.
    Put("latin1.txt", "caf\xe9\n");
    EXPECT_EQ(BuildAll(), (std::vector<std::string>{
                              "content/icons.yaml:3: 'sword': unknown field 'colr'",
                              "content/icons.yaml:4: 'sword': duplicate name (first on line 1)",
                              "content/icons.yaml:6: 'axe': icon set 'mono' has no icon 'hatchet'",
                              "content/icons.yaml:8: 'gem': field 'color' has no effect: 'mono:gem' is drawn in its "
                              "own colours",
                              "content/icons.yaml:11: 'ring': field 'color' must be #rgb or #rrggbb, not 'gold'",
                              "content/icons.yaml:14: '../up': an icon name may hold only letters, digits, '_' and '-'",
                              "content/icons.yaml:16: 'staff': missing field 'icon'",
                              "content/icons.yaml:18: 'loop': icon set 'mono' has no icon 'loop'",
                              "content/icons.yaml:20: 'wand': icon set 'other' is not installed",
                              "content/bad.json: [json.exception.parse_error.101] parse error at line 1, column 7: "
                              "syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal",
                              "content/broken.yaml:2: end of sequence flow not found",
                              "content/latin1.txt: is not UTF-8 text (byte 3)",
                          }));
    EXPECT_FALSE(Exists(dir_ / "up.svg"));
}

TEST(ContentCheck, DanglingReferencesAndCrossFileDuplicatesAreNamed) {
    Report report;
    NameTable names;
    names.Declare(report, "icon", "sword", {"content/icons.yaml", 1, "sword"});
    // Same kind and same name, so this second declaration is the one reported, and its message
    // points back to the first.
    names.Declare(report, "icon", "sword", {"content/more-icons.yaml", 7, "sword"});
    names.Declare(report, "item", "sword", {"content/items.yaml", 2, "sword"});  // another kind: no clash
    // Refer is given no report: it can only note the use, and Resolve judges it later against the
    // declared names. The last argument is the place of the use, so a message names the entry
    // dagger as well as the missing swrod.
    names.Refer("icon", "sword", {"content/items.yaml", 3, "sword"});
    names.Refer("icon", "swrod", {"content/items.yaml", 9, "dagger"});
    names.Resolve(report);
    EXPECT_EQ(report.Lines(), (std::vector<std::string>{
                                  "content/more-icons.yaml:7: 'sword': duplicate icon name (first at "
                                  "content/icons.yaml:1: 'sword')",
                                  "content/items.yaml:9: 'dagger': unknown icon 'swrod'",
                              }));
}

TEST(ContentCheck, Utf8Validation) {
    // The number is the offset where the bad sequence starts, not where decoding stops, and -1
    // means valid: the text cut short gives 1, the place of its lead byte. The over-long pair
    // would decode to 0x2F, the surrogate to U+D800 and the last case to 0x110000, one past the
    // limit.
    for (auto [text, bad] : {std::pair<std::string, long>{"plain", -1},
                             {"\xe3\x81\x82\xe2\x98\x85", -1},  // a kana and a star
                             {"ab\x80", 2},                     // a stray continuation byte
                             {"a\xe3\x81", 1},                  // cut short
                             {"\xc0\xaf", 0},                   // an over-long '/'
                             {"x\xed\xa0\x80", 1},              // a surrogate
                             {"\xf4\x90\x80\x80", 0}}) {        // past U+10FFFF
        EXPECT_EQ(FirstInvalidUtf8(text), bad) << testing::PrintToString(text);
    }
}

}  // namespace

TEST_F(ContentBuildTest, HelpPagesKeepTheirLinksInsideTheHelpFolderAndGetTheirIcons) {
    Put("icons.yaml", "sword:\n  icon: mono:blade\n  color: \"#e8dcc0\"\n");
    // From help/en/help, two steps up is the help folder, so the image link means
    // help/icons/sword.svg. The #top anchor and the https address name no file of the folder and
    // are accepted as they are.
    Put("help/en/help/index.html",
        "<h1><img src=\"../../icons/sword.svg\"> Help</h1>\n"             // 1
        "<p><a href=\"map.html\">Map</a> <a href=\"#top\">Top</a></p>\n"  // 2
        "<p><a href=\"https://example.org/\">Site</a></p>\n");            // 3
    Put("help/en/help/map.html", "<p><a href=\"index.html\">Back</a></p>\n");
    EXPECT_EQ(BuildAll(), std::vector<std::string>{});
    // No source file lies at this path; the build puts the icon there because a page links to it.
    EXPECT_EQ(Read(output() / "help/icons/sword.svg"), Read(output() / "Icons/sword.svg"));
    EXPECT_TRUE(Exists(output() / "help/en/help/index.html"));
    EXPECT_TRUE(Exists(output() / "help/en/help/map.html"));

    Put("help/en/help/map.html",
        "<p><a href=\"index.html\">Back</a></p>\n"  // 1
        "<p><a href=\"farm.html\">Farm</a></p>\n"   // 2
        "<img src=\"../../../Icons/sword.svg\">\n"  // 3
        "<p><a href=\"/etc/passwd\">Out</a></p>\n"  // 4
        "<img src=\"../../icons/shield.svg\">\n");  // 5
    EXPECT_EQ(BuildAll(), (std::vector<std::string>{
                              "content/help/en/help/map.html:2: 'farm.html' names no file of the help folder",
                              "content/help/en/help/map.html:3: '../../../Icons/sword.svg' leads out of the help "
                              "folder",
                              "content/help/en/help/map.html:4: '/etc/passwd' leads out of the help folder",
                              "content/help/en/help/map.html:5: unknown icon 'shield'",
                          }));
}

namespace {

TEST_F(ContentBuildTest, ResourcePathsStandForIconsAndModelsThatExist) {
    Put("icons.yaml", "ring:\n  icon: mono:gem\n");
    // Each key is a path that the game may ask for, and its value is the model or icon that stands
    // for it.
    Put("resource_paths.yaml",
        "models:\n"                           // 1
        "  ItemModels/ring/ring1: no_such\n"  // 2
        "  ../outside: ring\n"                // 3
        "icons:\n"                            // 4
        "  Icons/Accessory_08: ring\n"        // 5
        "  Icons/Accessory_08: ring\n"        // 6
        "sounds:\n"                           // 7
        "  x: y\n");
    EXPECT_EQ(BuildAll(), (std::vector<std::string>{
                              "content/resource_paths.yaml:3: '../outside': not a plain path under the content folder",
                              "content/resource_paths.yaml:6: 'Icons/Accessory_08': given twice",
                              "content/resource_paths.yaml:7: 'sounds': unknown section (models, icons)",
                              "content/resource_paths.yaml:2: 'ItemModels/ring/ring1': unknown model 'no_such'",
                          }));
    // The problems reported above do not keep this path from getting its picture. Both lines for
    // it name ring, so the result is the same whichever of them counts.
    EXPECT_EQ(Read(output() / "Icons/Accessory_08.svg"), Read(output() / "Icons/ring.svg"))
        << "an icon path gets its icon's picture";
}

}  // namespace

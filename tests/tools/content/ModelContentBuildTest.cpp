/*
 * Runs the whole content build on a temporary folder of models and palettes and compares the
 * problem lines and the output files. Put writes a source file below content(), BuildAll runs the
 * steps and returns the faults as text, and the results are read from output(). Good files must
 * arrive byte for byte, while a broken one must be named and kept out of the output.
 */
#include <gtest/gtest.h>

#include "BuildStep.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"

using namespace Content;
using Engine::Files::Exists;
using Engine::Files::Read;
using Engine::Files::Replace;

namespace {

// The good model names this palette by its file name, warm, and takes bark and moss from it.
// Renaming a colour here breaks that model too.
const char* const kPalette = "colors:\n  moss: \"#557744\"\n  bark: \"#6b4a30\"\n";
const char* const kGood =
    "palette: warm\n"
    "parts:\n"
    "  - name: trunk\n"
    "    shape: cylinder\n"
    "    radius: 0.2\n"
    "    height: 1\n"
    "    color: bark\n"
    "  - name: crown\n"
    "    parent: trunk\n"
    "    position: [0, 1, 0]\n"
    "    shape: cone\n"
    "    radius: 0.8\n"
    "    height: 1.5\n"
    "    color: moss\n";

class ModelContentBuildTest : public testing::Test {
  protected:
    // The name may contain folders, as in models/palettes/warm.yaml, so the parent folder is made
    // before the file is written.
    void Put(const std::string& name, const std::string& text) {
        Engine::Files::CreateFolder((content() / name).parent_path());
        Replace(content() / name, text);
    }
    std::filesystem::path content() const { return dir_ / "content"; }
    std::filesystem::path output() const { return dir_ / "out"; }
    // The packages folder also lies in the temporary folder, so nothing in the source tree is
    // involved.
    std::vector<std::string> BuildAll() { return Build(content(), output(), dir_ / "packages", AllSteps()).Lines(); }

    TempFolder dir_;
};

}  // namespace

TEST_F(ModelContentBuildTest, GoodModelsAndPalettesReachTheGameUnchanged) {
    Put("models/palettes/warm.yaml", kPalette);
    Put("models/tree.yaml", kGood);
    EXPECT_EQ(BuildAll(), std::vector<std::string>{});
    // Comparing the full text catches a step that would parse the YAML and write it out again,
    // losing its layout or quotes.
    EXPECT_EQ(Read(output() / "models/tree.yaml"), kGood);
    EXPECT_EQ(Read(output() / "models/palettes/warm.yaml"), kPalette);
}

// Each fault is one the YAML reader alone lets through: only the model loader knows the fields, the shapes, the
// colours and the parts.
TEST_F(ModelContentBuildTest, BrokenModelsFailTheBuildNamingFileLineAndEntry) {
    Put("models/palettes/warm.yaml", kPalette);
    // The colour is a plain word, which YAML accepts as text but which is not in hex form.
    Put("models/palettes/odd.yaml", "colors:\n  fog: grey\n");
    Put("models/tree.yaml", kGood);
    std::string misspelt = kGood;
    misspelt.replace(misspelt.find("    color: moss"), 15, "    colour: moss");
    Put("models/misspelt.yaml", misspelt);
    // The palette with moss exists, but this model has no palette line, so the name means nothing
    // to it.
    Put("models/lost.yaml", "parts:\n  - name: a\n    shape: sphere\n    radius: 1\n    color: moss\n");
    // The short colour "#888" is valid and part b may go without a shape, so the unknown parent is
    // the one fault here.
    Put("models/orphan.yaml",
        "parts:\n  - name: a\n    shape: box\n    size: [1, 1, 1]\n    color: \"#888\"\n  - name: b\n    parent: "
        "nobody\n");
    Put("models/blob.yaml", "parts:\n  - name: a\n    shape: blob\n");
    const auto lines = BuildAll();
    // Palettes are reported before models, and models by file name. The good tree.yaml is built
    // beside the broken files and must add no line.
    const std::vector<std::string> expected = {
        "content/models/palettes/odd.yaml:2: colour 'fog': must be \"#rrggbb\" or \"#rgb\", in quotes",
        "content/models/blob.yaml:2: part 'a': unknown shape 'blob'",
        "content/models/lost.yaml:5: part 'a': no colour named 'moss'",
        "content/models/misspelt.yaml:14: part 'crown': unknown field 'colour'",
        "content/models/orphan.yaml:6: part 'b': no part named 'nobody'",
    };
    EXPECT_EQ(lines, expected);
    // The good model still passes the check, and the broken ones never reach the game.
    EXPECT_FALSE(Exists(output() / "models/misspelt.yaml"));
    EXPECT_FALSE(Exists(output() / "models/palettes/odd.yaml"));
}

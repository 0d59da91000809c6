/*
 * Checks the game's real model folder for what the game relies on: files that parse, triangle
 * counts inside a band, and states and named objects that can be found on an instantiated model.
 * The last test builds a small folder of its own to show that one bad file is reported while the
 * rest load. ModelLibrary, Templates and World are shared across the process, so tests clear or
 * reset them where leftovers would matter.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelLibrary.h"

using namespace Engine;

namespace {

const std::filesystem::path kModels = std::filesystem::path(HM_SOURCE_DIR) / "content" / "models";

}  // namespace

// The content check: every model in the game's content loads without a fault.
TEST(ModelContent, EveryModelLoads) {
    // Only the content's models, not those an earlier test in this process added.
    ModelLibrary::Clear();
    auto errors = ModelLibrary::LoadFolder(kModels);
    // Failures here are not fatal, so a single run lists each broken file and still checks the
    // models that did load.
    for (const auto& e : errors) ADD_FAILURE() << e;
    // Guards the loop below, which would pass without checking anything if the library held no
    // models.
    EXPECT_GE(ModelLibrary::Names().size(), 5u);
    for (const auto& name : ModelLibrary::Names()) {
        auto model = ModelLibrary::Find(name);
        EXPECT_GE(model->TriangleCount(), 100u) << name;
        EXPECT_LE(model->TriangleCount(), 1500u) << name;
        EXPECT_TRUE(Templates::Has("Models/" + name));
    }
}

TEST(ModelContent, ModelsHaveTheStatesAndPointsTheGameUses) {
    ASSERT_TRUE(ModelLibrary::LoadFolder(kModels).empty());
    struct Case {
        std::string model;
        std::vector<std::string> states;
        std::vector<std::string> names;
    };
    // An empty state list only means that none is demanded: pine has none here, yet
    // ModelPictureTest plays its "sway". The last column mixes parts and points, since both become
    // child objects that FindDeep can reach.
    const Case cases[] = {
        {"knight", {"idle", "walk", "attack"}, {"hand_r", "hand_l", "head_top", "hit", "sword", "shield", "leg_l"}},
        {"slime", {"idle", "hop"}, {"head_top", "hit", "eye_l"}},
        {"chest", {"closed", "open"}, {"lid", "loot"}},
        {"pine", {}, {"trunk", "top"}},
        {"cottage", {}, {"door", "chimney", "roof_front", "smoke"}},
        // The map greets with a merchant's "Hello", opens its chests and hangs a material's name on its stand-in.
        {"map_merchant_peasant", {"idle", "Hello"}, {"head_top", "arm_r"}},
        {"map_merchant_king", {"idle", "Hello"}, {"head_top", "arm_r"}},
        {"map_merchant_rogue", {"idle", "Hello"}, {"head_top", "arm_r"}},
        {"map_chest", {"closed", "open"}, {"lid", "loot"}},
        {"map_chest_silver", {"closed", "open"}, {"lid", "loot"}},
        {"map_chest_golden", {"closed", "open"}, {"lid", "loot"}},
        {"map_chest_grown", {"closed", "open"}, {"lid", "loot"}},
        {"map_material_unknown", {}, {"label"}},
    };
    World::Get().Reset();
    for (const auto& c : cases) {
        Object* root = Templates::Instantiate("Models/" + c.model);
        ASSERT_NE(root, nullptr) << c.model;
        auto* animator = root->GetComponent<Animator>();
        for (const auto& s : c.states) EXPECT_TRUE(animator->HasState(s)) << c.model << " " << s;
        for (const auto& n : c.names) EXPECT_NE(root->FindDeep(n), nullptr) << c.model << " " << n;
    }
}

TEST(ModelContent, BrokenFileIsNamedAndTheRestStillLoad) {
    // The process id keeps two test runs going at once out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("hm-models-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "palettes");
    std::ofstream(dir / "palettes" / "soft.yaml") << "colors:\n  moss: \"#557744\"\n";
    std::ofstream(dir / "good.yaml") << "palette: soft\nparts: [{name: a, shape: sphere, radius: 1, color: moss}]\n";
    // The same part as in good.yaml without the palette line, so "moss" has nowhere to come from.
    std::ofstream(dir / "bad.yaml") << "parts: [{name: a, shape: sphere, radius: 1, color: moss}]\n";
    auto errors = ModelLibrary::LoadFolder(dir);
    // Removed before the assertions, because a failed ASSERT returns at once and would leave the
    // folder behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "bad.yaml:1: part 'a': no colour named 'moss'");
    EXPECT_NE(ModelLibrary::Find("good"), nullptr);
    EXPECT_EQ(ModelLibrary::Find("bad"), nullptr);
}

/*
 * Holds the game's dialogue files to what the scenario scripts expect of them. For each scenario
 * but none, the test finds the file by the enumerator's name, then checks its blocks and the
 * declared type of each variable in the table. The table is kept by hand, so a variable that a
 * script gains is checked only once it is entered here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/io/YamlDocument.h"
#include "story/minievents/MiniEventManager.h"

namespace {

using Scenario = MiniEventManager::Scenario;

// What each scenario's script writes into its chart or reads back from it, with the types the script uses.
const std::map<Scenario, std::map<std::string, std::string>> kScriptVariables{
    {Scenario::pick_gold, {{"gold", "integer"}}},
    {Scenario::rest_area, {{"blocked", "boolean"}, {"HP", "integer"}, {"WP", "integer"}, {"heal", "boolean"}}},
    {Scenario::artifact_rumor, {}},
    {Scenario::pick_around_map, {}},
    {Scenario::vegetable_price_rise, {{"vegetable_name", "string"}}},
    {Scenario::pick_ring, {{"cost", "integer"}, {"wp", "integer"}, {"SuccessRate", "float"}, {"rings", "integer"}}},
    {Scenario::encount_blacksmith,
     {{"isEquip", "boolean"},
      {"isLevelMax", "boolean"},
      {"haveEnoughGold", "boolean"},
      {"cost", "integer"},
      {"success", "boolean"}}},
    {Scenario::bark_of_icewolf, {{"hasReqItem", "boolean"}, {"noticed", "boolean"}}},
    {Scenario::crouching_figure, {{"havePotion", "boolean"}, {"gavePotion", "boolean"}}},
    {Scenario::encount_map_mania, {{"mapNum", "integer"}, {"gaveMap", "boolean"}}},
    {Scenario::mana_tree, {{"CanPick", "boolean"}}},
    {Scenario::sacred_watcher, {{"angry", "boolean"}}},
    {Scenario::mad_pharmacist, {{"progress", "integer"}, {"success", "boolean"}, {"red_potion", "boolean"}}},
    {Scenario::dragon_hunters_talk_soldier, {{"joined", "boolean"}, {"win", "boolean"}}},
    {Scenario::test1, {{"mapNum", "integer"}, {"gaveMap", "boolean"}}},
    {Scenario::test1_bug, {{"mapNum", "integer"}, {"gaveMap", "boolean"}}},
};

TEST(MiniEventCharts, EveryScenarioHasAChartThatStartsEndsAndDeclaresItsScriptsVariables) {
    const std::filesystem::path folder = std::filesystem::path(HM_SOURCE_DIR) / "content" / "dialogues" / "MiniEvent";
    // Walks the enumeration rather than the table, so a new scenario fails until it has both a
    // table row and a file.
    for (Scenario scenario : Engine::EnumValues<Scenario>()) {
        if (scenario == Scenario::none) continue;
        const std::string name(Engine::EnumName(scenario));
        // A scenario without variables still needs a row, an empty one like artifact_rumor's; the
        // lookup with at() below would throw without it.
        ASSERT_TRUE(kScriptVariables.contains(scenario)) << name;
        // The enumerator's spelling is the file name: mana_tree is read from mana_tree.yaml, so
        // the two must be renamed together.
        const std::filesystem::path file = folder / (name + ".yaml");
        ASSERT_TRUE(std::filesystem::exists(file)) << name;
        const nlohmann::ordered_json chart = Engine::YamlDocument::ReadFile(file).Root();
        EXPECT_TRUE(chart["blocks"].contains("Start")) << name;
        // The game accepts the end block in any letter case, but the files are held to lowercase.
        EXPECT_TRUE(chart["blocks"].contains("end")) << name;
        for (const auto& [variable, type] : kScriptVariables.at(scenario)) {
            // A chart without a variables section counts as declaring none, so the failure names
            // the variable that is lacking.
            const nlohmann::ordered_json declared = chart.value("variables", nlohmann::ordered_json::object());
            // Has to stop the test: indexing a const JSON object with an absent key is undefined.
            ASSERT_TRUE(declared.contains(variable)) << name << " lacks " << variable;
            EXPECT_EQ(declared[variable], type) << name << "'s " << variable;
        }
    }
}

}  // namespace

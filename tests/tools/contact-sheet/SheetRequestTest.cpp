/*
 * Checks the two stages that turn a command line into a list of things to draw. ParseArguments
 * separates options from names, and Expand matches those names, with their kind prefixes and
 * wildcards, against the known models and icons. Both return a result that tests false on failure
 * and explain the failure through the error string passed in.
 */
#include <gtest/gtest.h>

#include "SheetRequest.h"

using namespace Engine::Sheet;

TEST(SheetRequest, ReadsOptionsAndThings) {
    std::string error;
    // Each option takes the argument after it, and the two left over become the things. The
    // wildcard stays as typed, because only Expand knows the names.
    auto r = ParseArguments(
        {"--state", "walk", "--time", "0.25", "--cell", "128", "--columns", "3", "-o", "a.png", "knight", "icons:*"},
        error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(r->state, "walk");
    EXPECT_FLOAT_EQ(r->time, 0.25f);
    EXPECT_EQ(r->cell, 128);
    EXPECT_EQ(r->columns, 3);
    EXPECT_EQ(r->out, "a.png");
    EXPECT_EQ(r->things, (std::vector<std::string>{"knight", "icons:*"}));
}

TEST(SheetRequest, RefusesBadArguments) {
    const std::vector<std::vector<std::string>> cases = {
        {},                          // nothing to draw
        {"--cell", "12", "knight"},  // too small to show anything
        {"--cell", "2x", "knight"},
        {"--time", "-1", "knight"},
        {"--columns", "0", "knight"},
        {"--state"},  // a value missing at the end
        {"--colour", "red", "knight"},
    };
    for (const auto& args : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(ParseArguments(args, error)) << testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

TEST(SheetRequest, ExpandsNamesInTheOrderAskedEachOnce) {
    const std::vector<std::string> models = {"chest", "knight", "slime"}, icons = {"axe", "sword"};
    std::string error;
    // The prefix may vary in case, be singular or plural and end in '/' or ':'. The requests give
    // six hits: slime, sword, then chest, knight and slime from the wildcard, then knight. Repeats
    // keep their first place, which leaves four.
    auto items = Expand({"Models/slime", "icon:sword", "models:*", "knight"}, models, icons, error);
    ASSERT_TRUE(items) << error;
    const std::vector<Item> expected = {
        {ItemKind::Model, "slime"}, {ItemKind::Icon, "sword"}, {ItemKind::Model, "chest"}, {ItemKind::Model, "knight"}};
    EXPECT_EQ(*items, expected);

    // An icon and a model may share a name; each kind is asked for by its own form.
    items = Expand({"icons:*", "axe"}, {"axe"}, icons, error);
    ASSERT_TRUE(items) << error;
    // Two icons and one model: judging repeats by name alone would drop the model axe and leave
    // two.
    EXPECT_EQ(items->size(), 3u);
    EXPECT_EQ(items->back(), (Item{ItemKind::Model, "axe"}));

    // A name ending in * is every name that starts so, of that kind only.
    items =
        Expand({"models:item_*", "icons:s*"}, {"item_axe", "knight", "item_sword"}, {"axe", "sword", "shield"}, error);
    ASSERT_TRUE(items) << error;
    // Matches follow the order of the lists passed in, not the alphabet, so sword precedes shield.
    const std::vector<Item> prefixed = {{ItemKind::Model, "item_axe"},
                                        {ItemKind::Model, "item_sword"},
                                        {ItemKind::Icon, "sword"},
                                        {ItemKind::Icon, "shield"}};
    EXPECT_EQ(*items, prefixed);
}

TEST(SheetRequest, UnknownNamesAreErrors) {
    std::string error;
    EXPECT_FALSE(Expand({"knigth"}, {"knight"}, {}, error));
    EXPECT_EQ(error, "no model named 'knigth'");
    // The prefix confines the search to icons, so the model of that name does not help.
    EXPECT_FALSE(Expand({"icon:knight"}, {"knight"}, {}, error));
    EXPECT_EQ(error, "no icon named 'knight'");
    EXPECT_FALSE(Expand({"icons:*"}, {"knight"}, {}, error)) << "no icons at all makes an empty sheet";
    EXPECT_FALSE(Expand({"models:item_*"}, {"knight"}, {}, error)) << "nothing starts so";
}

#include <gtest/gtest.h>

#include "tools/bot/Screen.h"
#include "tools/bot/Tactics.h"

namespace {

TEST(BotScreen, ReadsWidgetsObjectsAndDialogue) {
    const auto s =
        Bot::Screen::Parse(R"({"ok":true,"scene":"Main","widgets":[)"
                           R"({"name":"StatusButton","text":"LV.12","x":82,"y":86,"tappable":false},)"
                           R"({"name":"OK","text":"OK","x":10,"y":20,"tappable":false},)"
                           R"({"name":"OK","text":"OK","x":30,"y":40,"tappable":true},)"
                           R"({"name":"EXPText","text":"NEXT 0 EXP","x":1,"y":2,"tappable":false}],)"
                           R"("objects":[{"name":"enemy","kind":"MapObj","x":218,"y":547,"distance":43.3}],)"
                           R"("dialogue":{"talker":"","say":"Hello","waiting":true,"options":["Yes","No"]}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->scene, "Main");
    // A covered widget of the same name is never the one tapped.
    ASSERT_NE(s->Named("OK"), nullptr);
    EXPECT_EQ(s->Named("OK")->x, 30);
    EXPECT_EQ(s->Showing("LV.12"), nullptr);
    EXPECT_NE(s->Saying("LV.1"), nullptr);
    EXPECT_EQ(s->Number("StatusButton", "LV."), 12);
    EXPECT_EQ(s->Number("EXPText", "NEXT "), 0);
    EXPECT_EQ(s->Number("StatusButton", "NEXT "), std::nullopt);
    ASSERT_EQ(s->things.size(), 1u);
    EXPECT_DOUBLE_EQ(s->things[0].distance, 43.3);
    EXPECT_TRUE(s->talking);
    EXPECT_EQ(s->options, (std::vector<std::string>{"Yes", "No"}));
}

TEST(BotScreen, RefusesWhatIsNoLook) {
    EXPECT_FALSE(Bot::Screen::Parse(R"({"ok":false,"error":"the game has quit"})"));
    EXPECT_FALSE(Bot::Screen::Parse(R"({"ok":true})"));
    EXPECT_FALSE(Bot::Screen::Parse("not json"));
}

TEST(BotTactics, FleesWhatCannotBeWonOrGivesNothing) {
    struct Case {
        int level, toNext, enemyLevel;
        bool crowned, flee;
    };
    for (const Case c : {
             Case{2, 5, 3, false, false},  // one level up is a fair fight
             Case{2, 5, 4, false, true},   // two is not
             Case{2, 5, 3, true, true},    // nor a crowned one above the player
             Case{2, 5, 2, true, false},
             Case{2, 0, 2, false, true},  // at the top an ordinary enemy gives nothing
             Case{2, 0, 1, true, true},   // nor a crowned one below the player
             Case{2, 0, 2, true, false},  // a crowned one of the player's level takes it through
             Case{2, 0, 3, true, false},
             Case{2, 0, 4, true, true},
             Case{4, 0, 4, true, true},  // at a gate level only the gate's boss does
             Case{9, 0, 10, true, true},
             Case{5, 0, 5, true, false},
         })
        EXPECT_EQ(Bot::WorthFleeing(c.level, c.toNext, c.enemyLevel, c.crowned), c.flee)
            << "level " << c.level << ", " << c.toNext << " to go, enemy " << c.enemyLevel
            << (c.crowned ? " crowned" : "");
}

}  // namespace

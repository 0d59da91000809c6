/*
 * Checks the settings window by typing and tapping in it, then reading what was stored. The weight
 * parser is tested alone with a table of texts; the other tests build the window from its template
 * in a temporary data folder. Settings live both in static variables and in storage, so a test
 * that wants to prove something was stored first puts the static value back and then opens a new
 * window or loads again. The fixture resets those statics because they outlast a single test.
 */
#include <gtest/gtest.h>

#include "app/config/GameConfig.h"
#include "app/config/KeptLanguage.h"
#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/status/IDataAccessManager.h"
#include "dialogs/DialogTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/io/Files.h"
#include "platform/io/TempFolder.h"  // tests/platform/io
#include "platform/text/Localization.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggle.h"
#include "windows/config/ConfigUI.h"

namespace {

TEST(ConfigWeight, AcceptsAboveZeroUpToAThousand) {
    struct Case {
        const char* text;
        // Empty for a text that must be refused.
        std::optional<float> weight;
    };
    // Zero is outside the range and 1000 is inside. Spaces around the number are accepted, but a
    // unit, a decimal comma or any other trailing text refuses the whole input, so "60kg" is not
    // read as 60. The words nan and inf, which common float parsers accept, are refused too.
    for (auto [text, weight] : {
             Case{"60", 60.0f},
             {"65.7", 65.7f},
             {" 72 ", 72.0f},
             {"1000", 1000.0f},
             {"0.5", 0.5f},
             {"1001", std::nullopt},
             {"0", std::nullopt},
             {"-3", std::nullopt},
             {"", std::nullopt},
             {"sixty", std::nullopt},
             {"60kg", std::nullopt},
             {"6,5", std::nullopt},
             {"nan", std::nullopt},
             {"inf", std::nullopt},
         })
        EXPECT_EQ(ConfigUI::ParseWeight(text), weight) << "'" << text << "'";
}

// The window as the title opens it: no player status in the scene, and on a first start no tables yet.
class ConfigWindowTest : public Quarn::Dialogs::Testing::DialogTest {
  protected:
    // The data folder is redirected before a window is made, so what it stores lands in the
    // temporary folder. Mute is emptied, not set to false, so it starts with no value at all.
    void SetUp() override {
        DialogTest::SetUp();
        Engine::Paths::SetDataDir(dir_.Path());
        GameConfig::Mute.reset();
        GameConfig::DungeonSpeedUP = false;
        RegisterConfigWindow();
    }
    // The language is global, and one test leaves it on Japanese; without this, later tests would
    // compare against the wrong language.
    void TearDown() override {
        Engine::Localization::SetCurrent(Engine::Language::English);
        DialogTest::TearDown();
    }
    // Looks the field up by its name in the template, so renaming that child breaks these tests.
    static Engine::Ui::InputField& Weight(Engine::Object& window) {
        return *window.FindDeep("WeightInput")->GetComponent<Engine::Ui::InputField>();
    }
    static Engine::Ui::Toggle& Switch(Engine::Object& window, std::string_view name) {
        return *window.FindDeep(name)->GetComponent<Engine::Ui::Toggle>();
    }
    // The parser accepts nothing below or equal to zero, so -1 cannot be mistaken for a stored
    // weight.
    static int StoredWeight() { return Locator::GetDataAccessManager().GetIntPlayerStatus("weight", -1); }
    // As a member it exists before SetUp and is removed after TearDown, and since gtest builds a
    // new fixture for each test, no test sees another's data.
    TempFolder dir_;
};

TEST_F(ConfigWindowTest, KeepsAnAcceptedWeightAsAWholeNumberAndRefusesTheRest) {
    Engine::Handle<Engine::Object> window(Make(ConfigUI::kTemplatePath));
    EXPECT_EQ(Weight(*window).GetText(), "60") << "a new player weighs 60 kg";

    Weight(*window).SetText("65.7");
    TapOn(*window, "ApplyWeight");
    // The fraction is cut off, not rounded: 65.7 is kept as 65, where rounding would give 66.
    EXPECT_EQ(StoredWeight(), 65);

    // One text above the range, one on its excluded lower bound and one that is no number.
    for (const char* refused : {"1001", "0", "heavy"}) {
        Weight(*window).SetText(refused);
        TapOn(*window, "ApplyWeight");
        EXPECT_EQ(StoredWeight(), 65) << refused;
    }

    // The field still holds "heavy" here, so the 65 below has to come from storage when the window
    // is shown again.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_EQ(Weight(*window).GetText(), "65") << "opened again, the field shows the stored weight";
}

TEST_F(ConfigWindowTest, SwitchesAreStoredAndShownByTheNextWindow) {
    // The fixture creates no flag table, and this test needs one for the switches to be stored in.
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    Engine::Handle<Engine::Object> window(Make(ConfigUI::kTemplatePath));
    EXPECT_FALSE(Switch(*window, "MuteToggle").IsOn());
    TapOn(*window, "MuteToggle");
    TapOn(*window, "DungeonSpeedUPToggle");
    EXPECT_EQ(Flag::TryGetValue("Mute", 0), 1);
    EXPECT_EQ(Flag::TryGetValue("DungeonSpeedUP", 0), 1);
    Engine::Object::DestroyImmediate(*window);

    // With the static values cleared, the next window can show the switches on only by reading the
    // stored flags.
    GameConfig::Mute.reset();
    GameConfig::DungeonSpeedUP = false;
    Engine::Handle<Engine::Object> next(Make(ConfigUI::kTemplatePath));
    EXPECT_TRUE(Switch(*next, "MuteToggle").IsOn());
    EXPECT_TRUE(Switch(*next, "DungeonSpeedUPToggle").IsOn());
    EXPECT_FALSE(Switch(*next, "CompassToggle").IsOn()) << "the compass switch is not kept";
}

TEST_F(ConfigWindowTest, TheChosenLanguageIsMarkedAndKeptForTheNextStart) {
    Engine::Handle<Engine::Object> window(Make(ConfigUI::kTemplatePath));
    // The language shown now is the one marked in gold.
    auto fill = [&window](const char* button) {
        return window->FindDeep(button)->GetComponent<Engine::Ui::Image>()->Color();
    };
    const glm::vec4 marked = Engine::Ui::Theme::Get().Color("goldDark");
    EXPECT_EQ(fill("English"), marked);
    EXPECT_NE(fill("Japanese"), marked);
    TapOn(*window, "Japanese");
    EXPECT_EQ(Engine::Localization::Current(), Engine::Language::Japanese);
    EXPECT_NE(fill("English"), marked);
    EXPECT_EQ(fill("Japanese"), marked);
    // Imitates a new start: the running language goes back to English, and Load has to bring
    // Japanese from what the tap stored.
    Engine::Localization::SetCurrent(Engine::Language::English);
    KeptLanguage::Load();
    EXPECT_EQ(Engine::Localization::Current(), Engine::Language::Japanese);
}

TEST_F(ConfigWindowTest, CloseHidesTheWindow) {
    Engine::Handle<Engine::Object> window(Make(ConfigUI::kTemplatePath));
    TapOn(*window, "CloseButton");
    // The handle must still refer to a living object: closing hides the window and does not
    // destroy it.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->ActiveSelf());
}

}  // namespace

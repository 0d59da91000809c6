/*
 * Checks the nickname window from the symbol rule up to what ends up stored. The rule is tested as
 * a plain function over a table of names; the window tests build the real dialog from its
 * template, type into its field and press OK or back. Results are read from two places, the stored
 * nickname and the handle to the window, which turns false once the window is gone. The fixture
 * points the data folder at a temporary one, so a test starts with no name stored.
 */
#include <gtest/gtest.h>

#include "app/cipher/DeviceFiles.h"
#include "dialogs/DialogTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/io/TempFolder.h"  // tests/platform/io
#include "platform/ui/InputField.h"
#include "windows/notebook/NicknameUI.h"

namespace {

TEST(NicknameRule, RefusesAsciiSymbolsAndControlCharactersOnly) {
    struct Case {
        const char* text;
        bool symbol;
    };
    // Only the first entry names Case: the list's element type is deduced from it, and the bare
    // brace lists after it are converted to that type.
    for (auto [text, symbol] : {
             Case{"Mira", false},
             {"Sir Lancelot 2", false},
             {"", false},
             {"ミラ", false},
             {"ＡＢＣ！", false},  // full-width forms are not ASCII
             {"Mira!", true},
             {"mira_k", true},
             {"a/b", true},
             {"at@home", true},
             {"[x]", true},
             {"`", true},
             {"{", true},
             {"~", true},
             {"\x7f", true},
             // Control characters would break the line the server's pages show the name on.
             {"Mi\tra", true},
             {"Mira\n", true},
             {"Mira\x1b", true},
         })
        EXPECT_EQ(NicknameUI::HasSymbol(text), symbol) << text;
}

class NicknameWindowTest : public Quarn::Dialogs::Testing::DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        Engine::Paths::SetDataDir(dir_.Path());
        RegisterNicknameWindow();
    }
    Engine::Ui::InputField& Field(Engine::Object& window) {
        return *window.FindDeep("NicknameInput")->GetComponent<Engine::Ui::InputField>();
    }
    TempFolder dir_;
};

TEST_F(NicknameWindowTest, ShowsTheStoredNameAndStoresAValidOne) {
    Utility::SetNickname("Old name");
    Engine::Handle<Engine::Object> window(Make(NicknameUI::kTemplatePath));
    EXPECT_EQ(Field(*window).GetText(), "Old name");

    Field(*window).SetText("ミラ 2");
    EXPECT_TRUE(TapOn(*window, "OK"));
    Frame();
    EXPECT_EQ(Utility::GetNickname(), "ミラ 2");
    EXPECT_FALSE(window) << "the window closes once the name is stored";
}

TEST_F(NicknameWindowTest, TheFirstNameIsRequiredButBackKeepsAnOldOne) {
    // On the first start there is nothing to keep: no close button, and back leaves the window standing.
    Engine::Handle<Engine::Object> first(Make(NicknameUI::kTemplatePath));
    EXPECT_FALSE(first->FindDeep("CloseButton")->ActiveInHierarchy());
    // Back() reports the press as handled even though the window stays.
    EXPECT_TRUE(Back());
    Frame();
    EXPECT_TRUE(first);
    EXPECT_FALSE(Utility::GetNickname().has_value());
    // Back does not close this window, so it is destroyed by hand before a second one is made.
    Engine::Object::Destroy(*first);
    Frame();

    // Opened again from the settings: back closes the window and the name stays.
    Utility::SetNickname("Old name");
    Engine::Handle<Engine::Object> again(Make(NicknameUI::kTemplatePath));
    EXPECT_TRUE(again->FindDeep("CloseButton")->ActiveInHierarchy());
    Field(*again).SetText("Half typed");
    EXPECT_TRUE(Back());
    Frame();
    EXPECT_FALSE(again);
    EXPECT_EQ(Utility::GetNickname(), "Old name");
}

TEST_F(NicknameWindowTest, KeepsTheWindowOpenForASymbol) {
    Engine::Handle<Engine::Object> window(Make(NicknameUI::kTemplatePath));
    Field(*window).SetText("Mira!");
    TapOn(*window, "OK");
    Frame();
    EXPECT_FALSE(Utility::GetNickname().has_value());
    EXPECT_TRUE(window);
}

TEST_F(NicknameWindowTest, AnEmptyNameIsStoredAsNoName) {
    Engine::Handle<Engine::Object> window(Make(NicknameUI::kTemplatePath));
    // No Frame() follows the tap, so the name has to be stored during the tap itself; only the
    // closing of the window is given a frame in the other tests.
    TapOn(*window, "OK");
    EXPECT_EQ(Utility::GetNickname(), "NoName");
}

}  // namespace

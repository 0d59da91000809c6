#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/Speaker.h"
#include "app/sound/SpeakerPaths.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/GameOverUI.h"

using Engine::Object;
using Quarn::UI::GameOverUI;

namespace {

// Remembers the music asked for.
struct MusicSpeaker final : ISpeaker {
    // The path is held as a string of its own, because the caller's string_view may not outlive
    // the call.
    struct Tune {
        std::string path;
        bool loop;
    };
    std::vector<Tune> tunes;
    void SetMute(std::optional<bool>, bool) override {}
    void PlayGetItem(int) override {}
    void PlayChestOpenSound(float) override {}
    void PlaySound(std::string_view, float) override {}
    void PlaySound(const std::shared_ptr<Engine::AudioClip>&, float) override {}
    void PlayAreaBGM(Quarn::WorldMap::Areas::AreaType) override {}
    // This overload is the one that records; the others do nothing, so a tune started in another
    // way would leave the list empty and fail the test.
    void PlayBGM(std::string_view path, bool loop, bool, float) override { tunes.push_back({std::string(path), loop}); }
    void PlayBGM(std::string_view, std::uint64_t, float) override {}
    void PlayPreBGM(float) override {}
    void StopBGM() override {}
    void PlayDefaultBGM(std::optional<float>) override {}
    Engine::Object* MySceneObject() override { return nullptr; }
    void PlayItemFilterSE() override {}
};

class GameOverUITest : public testing::Test {
  protected:
    void SetUp() override {
        // These services are global and keep their state between tests, so they are cleared before
        // the template is registered and a window is made.
        Engine::World::Get().Reset();
        Engine::Clock::Reset();
        Engine::Clock::SetVirtual(true);
        Engine::Tweens::Reset();
        Engine::Templates::Clear();
        Locator::Reset();
        Speaker::SetTestInstance(&speaker);
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        // The language is global too, and one test below leaves it on Japanese.
        Engine::Localization::SetCurrent(Engine::Language::English);
        GameOverUI::RegisterTemplate();
    }
    void TearDown() override {
        // The world goes first, while the speaker is still in place for objects being destroyed.
        // The pointer is then cleared because the speaker is a member of the fixture and dies with
        // it.
        Engine::World::Get().Reset();
        Speaker::SetTestInstance(nullptr);
        Locator::Reset();
    }
    static void Run(double seconds) {
        // Plays whole frames of a thirtieth of a second, so Run(1.0) is 30 frames and Run(0.1) is
        // 3.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Engine::World::Get().Frame(1.0 / 30);
    }
    static std::vector<Object*> Options(GameOverUI& ui) {
        std::vector<Object*> out;
        // The first child is the hidden template every option is made like.
        for (std::size_t i = 1; i < ui.optionButtonContentParent->ChildCount(); ++i)
            out.push_back(ui.optionButtonContentParent->Child(i));
        return out;
    }
    static std::string TextOf(Object& button) {
        return button.GetComponentInChildren<Engine::Ui::Label>(true)->GetText();
    }

    MusicSpeaker speaker;
};

}  // namespace

TEST_F(GameOverUITest, OptionsWaitForTheBlackoutAndATapRunsItsActionOnce) {
    GameOverUI* ui = GameOverUI::CreateUI();
    ASSERT_NE(ui, nullptr);
    int gaveUp = 0, continued = 0;
    ui->GenButton("Give up", [&] { ++gaveUp; });
    ui->GenButton("Continue <sprite name=item_rare_stone> 3", [&] { ++continued; });
    // Unlike the plain pointer ui, the handle can be asked after the window is gone, when it tests
    // as false.
    Engine::Handle<Object> window(ui->Owner());

    // One second is still within the blackout: the options exist but are not shown, while the
    // music has already been started once, without looping.
    Run(1.0);
    ASSERT_EQ(Options(*ui).size(), 2u);
    for (Object* option : Options(*ui)) EXPECT_FALSE(option->ActiveInHierarchy()) << TextOf(*option);
    ASSERT_EQ(speaker.tunes.size(), 1u);
    EXPECT_EQ(speaker.tunes[0].path, SpeakerPaths::pathGameOverBGM1);
    EXPECT_FALSE(speaker.tunes[0].loop);

    Run(1.0);
    EXPECT_TRUE(ui->BlackoutCompleted());
    const auto options = Options(*ui);
    EXPECT_EQ(TextOf(*options[0]), "Give up");
    // GetText returns the text with its sprite tag as it was given, not as it is drawn.
    EXPECT_EQ(TextOf(*options[1]), "Continue <sprite name=item_rare_stone> 3");
    for (Object* option : options) EXPECT_TRUE(option->ActiveInHierarchy()) << TextOf(*option);

    // A double tap: both taps land before the window goes at the end of the frame.
    auto* giveUp = options[0]->GetComponent<Engine::Ui::Button>();
    giveUp->Clicked();
    giveUp->Clicked();
    // Another option tapped in the same frame must not run either: the first tap settles the
    // choice for the whole window.
    options[1]->GetComponent<Engine::Ui::Button>()->Clicked();
    Run(0.1);
    EXPECT_EQ(gaveUp, 1);
    EXPECT_EQ(continued, 0);
    EXPECT_FALSE(window);
}

TEST_F(GameOverUITest, AnOptionAddedAfterTheBlackoutWaitsForTheNextShowing) {
    GameOverUI* ui = GameOverUI::CreateUI();
    Run(2.0);
    ASSERT_TRUE(ui->BlackoutCompleted());
    // The blackout is already over, so nothing is left to reveal this option by itself.
    ui->GenButton("Give up", [] {});
    ASSERT_EQ(Options(*ui).size(), 1u);
    EXPECT_FALSE(Options(*ui)[0]->ActiveSelf());
    // Calling the end of the blackout a second time is allowed, and it shows the options added
    // since.
    ui->OnCompleteBlackout();
    EXPECT_TRUE(Options(*ui)[0]->ActiveSelf());
}

TEST_F(GameOverUITest, TheSubtitleNamesTheWinnerInEitherLanguage) {
    const struct {
        Engine::Language language;
        // The name stands at the end in English but near the start in Japanese, so appending it to
        // a fixed text would not pass both cases.
        const char* expected;
    } cases[] = {
        {Engine::Language::English, "You have been defeated by Slime"},
        {Engine::Language::Japanese, "あなたはSlimeに敗北した"},
    };
    for (const auto& c : cases) {
        Engine::Localization::SetCurrent(c.language);
        EXPECT_EQ(GameOverUI::GenTranslatedBattleSubtitle("Slime"), c.expected);
    }
    // The loop leaves Japanese as the current language, so the window below is made under it.
    GameOverUI* ui = GameOverUI::CreateUI();
    ui->SetSubtitle("You have been defeated by Slime");
    EXPECT_EQ(ui->subTitle->GetText(), "You have been defeated by Slime");
    // The title is the template's own unless set.
    EXPECT_EQ(ui->title->GetText(), "敗北");
}

TEST_F(GameOverUITest, AFailingOptionStillClosesTheWindowAndACutBlackoutStillShowsTheOptions) {
    GameOverUI* ui = GameOverUI::CreateUI();
    // The exception must not escape from the tap, or it would fail the test before the window is
    // checked.
    ui->GenButton("Continue", [] { throw std::runtime_error("the purse could not be read"); });
    Engine::Handle<Object> window(ui->Owner());
    Run(0.2);
    // The blackout's animation cut short: its end never comes.
    Engine::Tweens::Kill(*ui->blackout);
    Run(2.0);
    // After 2.2 seconds the window is still waiting, although an undisturbed blackout is complete
    // after 2. By 3.2 seconds it must have completed by itself, so the fallback comes later than
    // the normal end and does not cut it short.
    EXPECT_FALSE(ui->BlackoutCompleted());
    Run(1.0);
    ASSERT_TRUE(ui->BlackoutCompleted());
    Options(*ui)[0]->GetComponent<Engine::Ui::Button>()->Clicked();
    Run(0.1);
    EXPECT_FALSE(window);
}

#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
}
namespace Quarn::Quest {
class Quest;
}

// The notebook's quest page: the active quests five to a page, each with a detail page that tells the quest, shows
// how far it has come, hands over items, gives up a merchant's quest, calls a gate's boss and pays the reward.
class QuestUI final : public Engine::Component {
  public:
    static constexpr int QuestFrameNum = 5;

    struct MainQuestInfo {
        std::string name, quest_title, main_title, description;
    };

    std::array<Engine::Handle<Engine::Object>, QuestFrameNum> questFrameList;
    Engine::Handle<Engine::Object> detailPanel, uiTitle, listPanel;
    Engine::Handle<Engine::Object> itemSubmitButton, questCancelButton, checkButton, clearText;
    Engine::Handle<Engine::Object> nextButton, previousButton, pageText;

    static int CalcMaxPage(int n) { return (n - 1) / QuestFrameNum + 1; }
    bool IsFirstPage() const { return currentPageIndex_ == 0; }
    bool IsLastPage(int n) const { return currentPageIndex_ == (n - 1) / QuestFrameNum; }
    int CurrentPage() const { return currentPageIndex_; }

    void BuildList();
    void NextButton();
    void BackButton();
    void OnDetailButton(int frameIndex);
    void OnDetailCheckButton();
    void OnItemSubmitButton();
    void OnQuestCancelButton();

    // The three texts of a quest: a master quest's from its terms, a merchant's as stored.
    MainQuestInfo GetQuestData(const Quarn::Quest::Quest& quest);
    // The line under a started quest's description that says how far it has come; empty when there is nothing to say.
    static std::string ProgressLine(const Quarn::Quest::Quest& quest);
    const std::string& FrameName(int frameIndex) const { return questFrameNameArray_[frameIndex]; }
    const std::string& DetailQuestName() const { return detailQuest_; }

  protected:
    void OnEnable() override;

  private:
    // The quest shown on the detail page, from the quest service's list (which the rest of the game updates).
    Quarn::Quest::Quest* DetailQuest();
    void ShowList(bool shown);
    void SummonBoss(const Quarn::Quest::Quest& quest);

    std::array<std::string, QuestFrameNum> questFrameNameArray_;
    int currentPageIndex_ = 0;
    bool hasNextPage_ = false;
    std::map<std::string, MainQuestInfo> mainQuestInfoCache_;
    std::string detailQuest_;
};

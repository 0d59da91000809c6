/*
 * Drives the quest panel, which shows either a paged list or the detail page of one quest.
 * BuildList fills a fixed set of frames from the active quests and notes the quest's name for
 * each; OnDetailButton turns a frame's index into that name, and the check, submit and cancel
 * buttons find the quest again through DetailQuest. A name is kept between taps, not a pointer, as
 * the manager's list may be reloaded meanwhile. When a quest is claimed, submitted or cancelled,
 * the list is built again.
 */
#include "windows/notebook/QuestUI.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/Storage.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/TextureLoader.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "story/quests/MainQuestList.h"
#include "story/quests/QuestManager.h"
#include "worldmap/spawner/MapItemGen.h"

using Quarn::Quest::Quest;
using Quarn::Quest::QuestManager;
using Status = Quest::QuestStatus;
using Cond = Quest::ConditionType;

namespace {

// This quest is checked twice. The first check opens a page and sets it to clear; the second
// claims the reward and opens the next page.
constexpr const char* kQuestMenuTutorial = "tutorial_check_questmenu";

void PageSound() {
    Locator::GetSpeaker().PlaySound(SpeakerPaths::pageSE, 0.4f);
}

// This helper and the two below accept null, so results of FindDeep and Handle::Get can be passed
// straight in.
void SetLabel(Engine::Object* o, const std::string& text) {
    if (auto* label = o ? o->GetComponentInChildren<Engine::Ui::Label>(true) : nullptr) label->SetText(text);
}

void SetTerm(Engine::Object* o, const std::string& term) {
    if (auto* label = o ? o->GetComponentInChildren<Engine::Ui::Label>(true) : nullptr) label->SetTerm(term);
}

void Show(Engine::Object* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The rarity is compared as text, and a quest without that entry does not match. A boss quest
// already won has another status and is claimed like the rest.
bool IsUniqueBossQuest(const Quest& quest) {
    return quest.Status() == Status::start && quest.pConditionType() == Cond::win_enemy &&
           quest.ConditionDict().Get("rarity") == "0";
}

// The page each tutorial quest opens once it is checked.
const char* TutorialPage(const std::string& name) {
    // The quest about the quest menu is absent here because OnDetailCheckButton handles it apart.
    // Null means the quest has no page.
    if (name == "tutorial_food") return "tutorial/food.html";
    if (name == "tutorial_harvest") return "tutorial/harvest.html";
    if (name == "tutorial_house") return "tutorial/house.html";
    if (name == "tutorial_check_help") return "tutorial/help.html";
    return nullptr;
}

}  // namespace

void QuestUI::OnEnable() {
    currentPageIndex_ = 0;
    ShowList(true);
    BuildList();
}

void QuestUI::ShowList(bool shown) {
    Show(listPanel.Get(), shown);
    Show(uiTitle.Get(), shown);
    Show(detailPanel.Get(), !shown);
}

QuestUI::MainQuestInfo QuestUI::GetQuestData(const Quest& quest) {
    // Texts are kept by quest name after the first lookup, so they stay as first translated until
    // the entry is erased.
    if (auto it = mainQuestInfoCache_.find(quest.Name()); it != mainQuestInfoCache_.end()) return it->second;
    MainQuestInfo info{quest.Name(), "", "", ""};
    // A main quest's texts are terms made from its name, so a quest named "a" has its title under
    // "Quest/a_quest_title". Other quests carry their own texts, and a missing one reads as empty.
    if (quest.pQuestType() == Quest::QuestType::main) {
        // Called for its check alone: a main quest that is not in the list throws before anything
        // is cached.
        Quarn::Quest::MainQuestList::FindOrThrow(quest.Name());
        info.main_title = Utility::Translate("Quest/" + quest.Name() + "_main_title", true);
        info.quest_title = Utility::Translate("Quest/" + quest.Name() + "_quest_title", true);
        info.description = Utility::Translate("Quest/" + quest.Name() + "_desc", true);
    } else {
        info.main_title = quest.DocDict().Get("main_title").value_or("");
        info.quest_title = quest.DocDict().Get("quest_title").value_or("");
        info.description = quest.DocDict().Get("description").value_or("");
    }
    mainQuestInfoCache_[quest.Name()] = info;
    return info;
}

void QuestUI::BuildList() {
    Show(nextButton.Get(), true);
    Show(previousButton.Get(), true);
    const std::vector<Quest> quests = QuestManager::GetActiveQuests();
    const int count = static_cast<int>(quests.size());
    for (int r = 0; r < QuestFrameNum; ++r) {
        Engine::Object* frame = questFrameList[static_cast<std::size_t>(r)].Get();
        // With 5 frames to a page, say, row 2 of page 1 is entry 1 * 5 + 2 = 7.
        const int p = currentPageIndex_ * QuestFrameNum + r;
        // Cleared before the test below, so a frame without a quest keeps no name from the page
        // before.
        questFrameNameArray_[static_cast<std::size_t>(r)].clear();
        Show(frame, p < count);
        if (!frame || p >= count) continue;
        const Quest& quest = quests[static_cast<std::size_t>(p)];
        questFrameNameArray_[static_cast<std::size_t>(r)] = quest.Name();
        SetLabel(frame->FindDeep("QuestTitleText"), GetQuestData(quest).quest_title);
        const bool claimable = quest.Status() == Status::clear;
        Engine::Object* button = frame->FindDeep("Button");
        SetTerm(button ? button->FindDeep("Text") : nullptr, claimable ? "Quest/clear" : "Quest/detail");
        if (Engine::Object* icon = button ? button->FindDeep("Icon") : nullptr)
            icon->GetComponent<Engine::Ui::Image>()->SetSprite(
                Engine::LoadIconSprite(claimable ? "chest" : "notice", 72));
    }
    // With 5 frames and 10 quests, page 1 gives 5 + 5 = 10, which is not below 10, so there is no
    // next page.
    hasNextPage_ = currentPageIndex_ * QuestFrameNum + QuestFrameNum < count;
    SetLabel(pageText.Get(), fmt::format("{} / {}", currentPageIndex_ + 1, CalcMaxPage(count)));
    if (IsFirstPage()) Show(previousButton.Get(), false);
    if (IsLastPage(count)) Show(nextButton.Get(), false);
}

void QuestUI::NextButton() {
    if (!hasNextPage_) return;
    PageSound();
    ++currentPageIndex_;
    BuildList();
}

void QuestUI::BackButton() {
    if (currentPageIndex_ <= 0) return;
    PageSound();
    --currentPageIndex_;
    BuildList();
}

Quest* QuestUI::DetailQuest() {
    // Null means that no quest was chosen or that it is not active even after a reload; the
    // callers then stop.
    if (detailQuest_.empty()) return nullptr;
    if (Quest* quest = QuestManager::GetActiveQuestByName(detailQuest_)) return quest;
    // A list that this run has not built yet: the stored quests are the truth.
    QuestManager::Init();
    return QuestManager::GetActiveQuestByName(detailQuest_);
}

std::string QuestUI::ProgressLine(const Quest& quest) {
    const auto& condition = quest.ConditionDict();
    switch (quest.pConditionType()) {
        case Cond::have_item:
        case Cond::submit_item: {
            const std::string item = condition.Get("item").value_or("");
            return Engine::FormatText(Utility::Translate("Quest/you_have_num_item", true),
                                      Storage::CountItemByName(item, Storage::DefaultStoragePlace),
                                      Utility::Translate("Item/" + item, true));
        }
        case Cond::walk_distance: {
            // The manager's figure comes first. If it throws, the stored progress is used: a goal
            // of 1000 with 400 done leaves 600.
            int remain = 0;
            try {
                remain = QuestManager::GetActiveDistanceQuestRemainMeter(quest);
            } catch (const std::runtime_error&) {
                remain = condition.Number("num") - quest.ProgressDict().Number("num");
            }
            return Utility::Translate("Quest/remain", true) + " " + std::to_string(remain) + " \tm";
        }
        case Cond::win_enemy:
            return Engine::FormatText(Utility::Translate("Quest/you_win_num_enemy", true),
                                      quest.ProgressDict().Number("num"));
        default:
            return {};
    }
}

void QuestUI::OnDetailButton(int frameIndex) {
    if (frameIndex < 0 || frameIndex >= QuestFrameNum) return;
    detailQuest_ = questFrameNameArray_[static_cast<std::size_t>(frameIndex)];
    Quest* quest = DetailQuest();
    if (!quest) return;
    ShowList(false);
    const MainQuestInfo info = GetQuestData(*quest);
    Engine::Object* page = detailPanel.Get();
    SetLabel(page ? page->FindDeep("MainTitleText") : nullptr, info.main_title);
    SetLabel(page ? page->FindDeep("QuestTitleText") : nullptr, info.quest_title);
    // Giving up is offered for general quests still under way, not for main quests or for one
    // whose reward is waiting.
    Show(questCancelButton.Get(), quest->pQuestType() == Quest::QuestType::general && quest->Status() == Status::start);
    PageSound();
    std::string description = info.description;
    if (quest->Status() == Status::start)
        if (std::string line = ProgressLine(*quest); !line.empty()) description += "\n\n" + line;
    SetLabel(page ? page->FindDeep("DescriptionText") : nullptr, description);
    const bool canSubmit = quest->pConditionType() == Cond::submit_item && quest->Status() == Status::start &&
                           Storage::HasItem(quest->ConditionDict().Get("item").value_or(""),
                                            Storage::DefaultStoragePlace, quest->ConditionDict().Number("num", 1));
    Show(itemSubmitButton.Get(), canSubmit);
    bool checkActs = true;
    switch (quest->Status()) {
        case Status::clear:
            Show(clearText.Get(), true);
            SetTerm(checkButton.Get(), "note/claim");
            break;
        case Status::start:
            Show(clearText.Get(), false);
            // A quest under way has something to do here only if it summons a boss; otherwise the
            // button just leads back to the list.
            checkActs = IsUniqueBossQuest(*quest);
            SetTerm(checkButton.Get(), checkActs ? "note/summon" : "note/ok");
            break;
        default:
            throw std::logic_error("定義されていないしょりです");
    }
    // The gold button is the one that moves the quest on; "OK" only goes back to the list, as the notebook's other
    // buttons go from page to page.
    using Engine::Build::ButtonKind;
    if (auto* check = checkButton.Get())
        Engine::Build::SetButtonKind(*check, checkActs ? ButtonKind::Primary : ButtonKind::Secondary);
}

void QuestUI::SummonBoss(const Quest& quest) {
    auto* spawner = Engine::World::Get().FindObjectOfType<MapItemGen>();
    // The notebook also opens in the house, where no boss can be placed; the player is then told
    // to do this on the map.
    if (Utility::SceneName() != G::MapSceneName || !spawner) {
        Utility::TransToast("etc/check_at_map");
        return;
    }
    const auto boss = Engine::ParseEnum<G::UniqBoss>(quest.ConditionDict().Get("uniq_name").value_or(""));
    if (!boss) {
        Engine::Log::Error("quest {0} names no unique boss", quest.Name());
        return;
    }
    // A boss that found no ground (water) is not there to fight, so the player is told to try elsewhere.
    Utility::TransToast(spawner->TryCreateUniqBoss(*boss) ? "etc/boss_spawned" : "etc/boss_not_spawned");
}

void QuestUI::OnDetailCheckButton() {
    PageSound();
    // Done before the lookup, so the player is back at the list even when one of the returns below
    // is taken.
    ShowList(true);
    Quest* quest = DetailQuest();
    if (!quest) return;
    // Copied now, because the name is needed after GetReward, which is handed the quest itself.
    const std::string name = quest->Name();
    if (quest->Status() == Status::clear) {
        Engine::Log::Info("Try Reward");
        if (!QuestManager::GetReward(*quest)) return;
        if (name == kQuestMenuTutorial) {
            WebViewManager::ShowHTMLWithLangPrefix("tutorial/quest3.html");
            QuestManager::Init();
            // The count is refreshed after the reload, so that it reflects the reloaded quests.
            QuestManager::TryUpdateQuestCountUI();
        }
        // The list may have become shorter, and the page last shown may no longer exist; page 0
        // does.
        currentPageIndex_ = 0;
        BuildList();
        return;
    }
    if (IsUniqueBossQuest(*quest)) SummonBoss(*quest);
    if (quest->Status() != Status::start) return;
    if (name == kQuestMenuTutorial) {
        WebViewManager::ShowHTMLWithLangPrefix("tutorial/quest2.html");
        quest->SetStatus(Status::clear);
        QuestManager::TryUpdateQuestCountUI();
        BuildList();
    } else if (const char* page = TutorialPage(name)) {
        // Opening the page leaves the quest's status as it was.
        WebViewManager::ShowHTMLWithLangPrefix(page);
    }
}

void QuestUI::OnItemSubmitButton() {
    Quest* quest = DetailQuest();
    if (!quest || quest->pConditionType() != Cond::submit_item || quest->Status() != Status::start) return;
    const std::string item = quest->ConditionDict().Get("item").value_or("");
    const int num = quest->ConditionDict().Number("num", 1);
    // Checked again at the tap: the bag may have changed since the page opened.
    if (!Storage::HasItem(item, Storage::DefaultStoragePlace, num)) return;
    // Handing the items in makes the quest claimable; the reward itself is paid later, through the
    // check button.
    quest->SetStatus(Status::clear);
    Storage::SubItemByName(item, Storage::DefaultStoragePlace, num);
    QuestManager::TryUpdateQuestCountUI();
    ShowList(true);
    BuildList();
}

void QuestUI::OnQuestCancelButton() {
    Quest* quest = DetailQuest();
    if (!quest) return;
    Engine::Log::Info("I will Cancel Quest {0}", quest->Name());
    // Copied before the cancel, since the quest may be gone from the list afterwards and the name
    // is still needed for the cache.
    const std::string name = quest->Name();
    QuestManager::CancelQuest(name);
    mainQuestInfoCache_.erase(name);
    // With the name emptied, DetailQuest returns null at once instead of reloading the quests to
    // look for a cancelled one.
    detailQuest_.clear();
    currentPageIndex_ = 0;
    ShowList(true);
    BuildList();
}

/*
 * Draws the learning window one skill class at a time and lets the player raise a skill of that
 * class. ChangeSkillClass sets the shown class and redraws what depends on it: name, icon, rows,
 * level, page marks and lock. A pressed row goes through SkillGetNode to ShowSkillDetailWindow,
 * which stores the skill that LearnSkill later passes to the skill manager; after a success the
 * rows and counters are drawn again. RegisterSkillGetWindow builds both templates and ties labels
 * and panels to the component by object name.
 */
#include "windows/skills/SkillGetUI.h"

#include <fmt/format.h>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "items/ItemDictExtractService.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillManager.h"
#include "windows/skills/SkillWindowLooks.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using Quarn::Skill::AbstractSkill;
using Quarn::Skill::SkillClass;
using Quarn::Skill::SkillManager;

// Holds file names only; ChangeSkillClass puts ClassIconBasePath in front, so the thief's icon is
// loaded from "ClassIcons/Thief". A class left out here logs a warning and keeps the icon of the
// class shown before.
const std::map<SkillGetUI::SkillClassType, std::string>& SkillGetUI::ClassIconDict() {
    static const std::map<SkillClassType, std::string> dict = {
        {SkillClassType::warrior, "Warrior"}, {SkillClassType::assassin, "Assassin"},
        {SkillClassType::cleric, "Cleric"},   {SkillClassType::adventure, "Traveler"},
        {SkillClassType::seeker, "Seeker"},   {SkillClassType::thief, "Thief"},
    };
    return dict;
}

// ---- texts ----

std::string SkillGetUI::GenSymbolText(int currentPage, int maxPage) {
    // currentPage counts from 0, so page 1 of 3 gives a hollow, a filled and a hollow mark. The
    // space goes in front of each mark but the first, which leaves none at the ends; a maxPage of
    // 0 gives an empty text.
    std::string text;
    for (int i = 0; i < maxPage; ++i) {
        if (i > 0) text += "\u3000";
        text += i == currentPage ? "\u25C6" : "\u25C7";
    }
    return text;
}

// Corrects by count once, so step must lie between -count and count. Of six classes, 5 + 1 = 6
// comes back to 0, 0 - 1 = -1 becomes 5, and a step of 0 keeps the index.
int SkillGetUI::StepClassIndex(int index, int step, int count) {
    int next = index + step;
    if (next >= count) next -= count;
    if (next < 0) next += count;
    return next;
}

// maxLevel is the last argument but is printed right after the learned level, through {4}. Level 2
// of 5 at cost 3 reads "LV.2/5 (WP3)" after the skill's name.
std::string SkillGetUI::NodeText(SkillType type, int learnedLevel, int cost, int maxLevel) {
    return Engine::FormatText("{0} LV.{1}/{4} (WP{2})<br>{3}", Utility::Translate(AbstractSkill::NameTerm(type)),
                              learnedLevel, cost, Utility::Translate(AbstractSkill::DescTerm(type)), maxLevel);
}

std::string SkillGetUI::DetailText(SkillType type, int nextLevel, int cost, int requiredClassLevel, int classLevel) {
    std::string requirement;
    // A required level of 0 means no requirement, and the text stays empty. Otherwise it brings
    // its own line break, so {6} can follow {5} directly without leaving a blank line when it is
    // empty. With 3 required, class level 2 shows it in red and class level 3 in plain text. The
    // colour only informs; it does not stop LearnSkill.
    if (requiredClassLevel != 0) {
        const std::string pattern = classLevel < requiredClassLevel ? "\n<color=\"red\">{0} {1}</color>" : "\n{0} {1}";
        requirement =
            Engine::FormatText(pattern, Utility::Translate("etc/requierd_classlevel", true), requiredClassLevel);
    }
    return Engine::FormatText(
        "{0} LV.{1}\n{2}: {3}\n\n{4}\n{5}{6}\n\n{7}", Utility::Translate(AbstractSkill::NameTerm(type)), nextLevel,
        Utility::Translate("etc/consume_wp"), cost, Utility::Translate(AbstractSkill::DescTerm(type)),
        Utility::Translate(AbstractSkill::LevelDescTerm(type)), requirement,
        Utility::Translate("etc/confirm_get_skill"));
}

// ---- the window ----

SkillManager* SkillGetUI::Skills() {
    // Looked up on first use and kept in a handle; while none is found, the next call tries again.
    // The result can be null.
    if (!skillManager_)
        if (Object* manager = Utility::GetManager())
            skillManager_ = Engine::Handle<SkillManager>(manager->GetComponent<SkillManager>());
    return skillManager_.Get();
}

void SkillGetUI::OnEnable() {
    // Step 0 keeps the class but redraws its whole page, so levels that changed while the window
    // was hidden show on opening. The skill points do not depend on the class and are not part of
    // that redraw, hence the second call.
    ChangeSkillClass(0);
    UpdateRemainSkillPointText();
}

void SkillGetUI::ChangeSkillClass(int step) {
    const auto& classes = Engine::EnumValues<SkillClassType>();
    const int count = static_cast<int>(classes.size());
    int index = 0;
    for (int i = 0; i < count; ++i)
        if (classes[static_cast<std::size_t>(i)] == selectedClassType_) index = i;
    index = StepClassIndex(index, step, count);
    // Set before the updates below, since UpdateNode and UpdateClassLevelText read the class from
    // this field and take no argument for it.
    selectedClassType_ = classes[static_cast<std::size_t>(index)];

    if (classText) classText->SetText(Utility::Translate(SkillClass::NameTerm(selectedClassType_), true));
    auto icon = ClassIconDict().find(selectedClassType_);
    if (icon == ClassIconDict().end())
        Engine::Log::Warning("Key Not Found, クラスに対応する画像ファイル名が設定されていません");
    else if (classIcon)
        classIcon->SetSprite(
            Quarn::Item::ItemIconLoader(Engine::FormatText("{0}/{1}", ClassIconBasePath, icon->second)).Load());
    UpdateNode();
    UpdateClassLevelText();
    UpdatePageSymbolText(index, count);
    const bool open = SkillClass::IsUnLocked(selectedClassType_);
    // Set on each page change, so that a panel left on by a locked class goes off again at the
    // next open one.
    if (lockPanel) lockPanel->SetActive(!open);
    if (!open && lockText) lockText->SetText(SkillClass::GetLockedClassText(selectedClassType_));
    Quarn::Sound::SEPlayer::PlaySelectSkillClass();
}

void SkillGetUI::UpdateClassLevelText() {
    SkillManager* skills = Skills();
    if (!classLevelText || !skills) return;
    // The translated pattern decides where the values go: {0} is the class level and {1} the class
    // rank.
    classLevelText->SetText(Engine::FormatText(Utility::Translate("skill_window/class_level", true),
                                               skills->GetClassLevel(selectedClassType_),
                                               skills->GetClassRank(selectedClassType_)));
}

void SkillGetUI::UpdateRemainSkillPointText() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!remainSkillPointText) return;
    remainSkillPointText->SetText(Engine::FormatText(Utility::Translate("etc/remain_skill_point", true),
                                                     player ? player->GetRemainSkillPoint() : 0));
}

void SkillGetUI::UpdatePageSymbolText(int currentPage, int maxPage) {
    if (pageSymbolText) pageSymbolText->SetText(GenSymbolText(currentPage, maxPage));
}

void SkillGetUI::UpdateNode() {
    for (auto& [type, node] : skillNodeDict_)
        if (node) {
            // Destroy removes the row only at the end of the frame, so it is switched off first;
            // otherwise old and new rows would share the grid until then.
            node->SetActive(false);
            Object::Destroy(*node);
        }
    // Cleared before the manager is asked for, so that NodeOf and NodeCount do not go on answering
    // for destroyed rows when the method returns early.
    skillNodeDict_.clear();
    SkillManager* skills = Skills();
    if (!skills) {
        Engine::Log::Warning("the learning window has no skill manager to read");
        return;
    }
    const auto& learned = skills->UnlockSKillDict();
    for (const auto& [type, info] : skills->SkillInfoDict()) {
        if (info.SClassType != selectedClassType_) continue;
        auto it = learned.find(type);
        // Leaves out skills with nothing more to learn: with a maxLevel of 5, learned level 5 is
        // skipped, while level 4 or a skill missing from the learned ones gets a row.
        if (it != learned.end() && it->second == info.maxLevel) continue;
        AddSkillNode(type, info.cost, info.maxLevel);
    }
    // Goes by the rows made, so the notice shows both when the class's skills are all at their
    // last level and when it has none.
    if (Object* empty = Owner().FindDeep("EmptyText")) empty->SetActive(skillNodeDict_.empty());
}

// Relies on UpdateNode having found the skill manager, for Skills() is dereferenced here without a
// check. With no grid or no template there is no row, and the type stays out of skillNodeDict_.
void SkillGetUI::AddSkillNode(SkillType type, int cost, int maxLevel) {
    if (!skillGrid) return;
    Object* node = Engine::Templates::Instantiate(kNodePath, skillGrid.Get());
    if (!node) return;
    node->SetLocalPosition({0, 0, 0});
    node->GetComponent<SkillGetNode>()->SetSkillType(type);
    if (Object* button = node->Find("SkillButton")) {
        if (Object* icon = button->Find("SkillIcon"))
            icon->GetComponent<Ui::Image>()->SetSprite(
                Quarn::Item::ItemIconLoader(Skills()->GetSkillInfo(type).iconPath).Load());
        // The next level minus one is the learned level, so a skill not yet learned gives 1 - 1
        // and shows LV.0.
        if (Object* text = button->Find("SkillText"))
            text->GetComponent<Ui::Label>()->SetText(NodeText(type, GetNextSkillLevel(type) - 1, cost, maxLevel));
    }
    skillNodeDict_[type] = Engine::Handle<Object>(*node);
}

Object* SkillGetUI::NodeOf(SkillType type) const {
    auto it = skillNodeDict_.find(type);
    return it == skillNodeDict_.end() ? nullptr : it->second.Get();
}

// A missing manager gives 1, the same as an unlearned skill; learned level 3 gives 4. There is no
// upper limit here: it is UpdateNode that keeps a skill at its maxLevel from getting a row.
int SkillGetUI::GetNextSkillLevel(SkillType skillType) {
    Quarn::Skill::ISkillManager* skills = Locator::GetSkillManager();
    if (!skills) return 1;
    const auto& learned = skills->UnlockSKillDict();
    auto it = learned.find(skillType);
    return it == learned.end() ? 1 : it->second + 1;
}

void SkillGetUI::ShowSkillDetailWindow(SkillType skillType) {
    SkillManager* skills = Skills();
    if (!skills) return;
    // LearnSkill takes no argument and works on this field, so the choice must be stored before
    // the panel can be used.
    selectedSkillType_ = skillType;
    const int next = GetNextSkillLevel(skillType);
    Engine::Log::Info("learned level of {}: {}", Engine::EnumName(skillType), next - 1);
    if (skillDetailWindow) skillDetailWindow->SetActive(true);
    const Quarn::Skill::SkillInfo info = skills->GetSkillInfo(skillType);
    // The class level passed is that of the page shown. For a pressed row this is the skill's own
    // class, since UpdateNode lists only skills of selectedClassType_.
    if (skillDetailText)
        skillDetailText->SetText(
            DetailText(skillType, next, info.cost, info.requierdClassLevel, skills->GetClassLevel(selectedClassType_)));
}

// Works on the skill last stored by ShowSkillDetailWindow and does nothing while none has been
// chosen. After a refusal the panel stays open with its text unchanged.
void SkillGetUI::LearnSkill() {
    SkillManager* skills = Skills();
    if (!skills || selectedSkillType_ == SkillType::none) return;
    // The refusals (class level, skill points) are the skill manager's, with their toasts.
    if (skills->LearnSkill(selectedSkillType_) != SkillManager::LearnResult::learned) return;
    if (skillDetailWindow) skillDetailWindow->SetActive(false);
    // The learned level is part of a row's words and decides whether the row exists, so the list
    // is built again: going from 3 to 4 of 5 changes the row, going from 4 to 5 removes it.
    UpdateNode();
    UpdateRemainSkillPointText();
    UpdateClassLevelText();
}

void SkillGetUI::CloseDetailWindow() {
    Quarn::Sound::SEPlayer::PlayCancel();
    if (skillDetailWindow) skillDetailWindow->SetActive(false);
}

void SkillGetUI::OnCloseButton() {
    Quarn::Sound::SEPlayer::PlayCancel();
    // OnEnable does not touch the detail panel, so one left open here would still cover the list
    // when the window is next shown.
    if (skillDetailWindow) skillDetailWindow->SetActive(false);
    Owner().SetActive(false);
}

// ---- a row ----

void SkillGetNode::OnSkillButton() {
    Quarn::Sound::SEPlayer::PlaySelect();
    // The row keeps no link to its window and finds it by name, so this must stay the name given
    // to Build::Window in RegisterSkillGetWindow.
    if (Object* canvas = Engine::World::Get().Find("SkillGetCanvas"))
        if (auto* ui = canvas->GetComponent<SkillGetUI>()) ui->ShowSkillDetailWindow(skillType_);
}

// ---- the templates ----

namespace {

// The arrow is drawn larger than words, so that it reads at a glance.
Build::ButtonNode PageButton(std::string name, const char* arrow, void (SkillGetUI::*method)()) {
    return Build::SecondaryButton(std::move(name), arrow)
        .OnClick(method)
        .Size(112, 112)
        .Preferred(112, 112)
        .After([](Object& button) {
            if (Object* words = button.Find("Text"))
                if (auto* label = words->GetComponent<Ui::Label>()) label->SetFontSize(64);
        });
}

}  // namespace

void RegisterSkillGetWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(SkillGetUI::kNodePath,
                                SkillWindowLooks::Node("SkillGetNode")
                                    .With([](Object& o) { o.AddComponent<SkillGetNode>(); })
                                    .After([](Object& o) {
                                        // Wired once the row is built, as the button has to exist
                                        // by then. Find is not checked, so SkillWindowLooks::Node
                                        // must make a child called "SkillButton". The handler
                                        // holds the row by reference, and its button lies inside
                                        // that row.
                                        o.Find("SkillButton")->GetComponent<Ui::Button>()->Clicked.Add([&o] {
                                            if (auto* row = o.GetComponent<SkillGetNode>()) row->OnSkillButton();
                                        });
                                    }));
    Engine::Templates::Register(
        SkillGetUI::kTemplatePath,
        Build::Window("SkillGetCanvas")
            .Title("")
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kSkillGet)
            .Closable([](Object& window) {
                if (auto* ui = window.GetComponent<SkillGetUI>()) ui->OnCloseButton();
            })
            .Children({
                Build::Row("ClassHeader")
                    .Fit(false, true)
                    .Align(Ui::Align::Center)
                    .Children({
                        PageButton("BackClassButton", "\xE2\x97\x80", &SkillGetUI::BackClass),
                        Build::Image("ClassIcon").Size(112, 112).Preferred(112, 112).PassPointers(),
                        Build::Column("ClassNames")
                            .Fit(false, true)
                            .Spacing(4)
                            .Flexible(1, 0)
                            .PreferredWidth(0)
                            .Children({
                                Build::Label("ClassText").Style(theme.title).Align(Ui::Align::Left).Wrap(false),
                                Build::Label("ClassLevelText")
                                    .Style(theme.caption)
                                    .Color("goldLight")
                                    .Align(Ui::Align::Left)
                                    .Wrap(false),
                            }),
                        PageButton("NextClassButton", "\xE2\x96\xB6", &SkillGetUI::NextClass),
                    }),
                Build::Label("PageSymbolText").Style(theme.caption).Color("gold").Align(Ui::Align::Center),
                Build::Label("RemainSkillPointText").Align(Ui::Align::Center),
                SkillWindowLooks::List("SkillGetList", 900, "skill_window/all_learned")
                    .Child(Build::Column("LockPanel")
                               .Fit(false, false)
                               // Dark enough to read over the rows, which still show what the class holds.
                               .Box(Ui::BoxStyle{Ui::Rgb(0x1D232C, 0.88f), theme.Color("slateEdge"), 2, 16})
                               .Padding(48)
                               .Align(Ui::Align::Center)
                               .IgnoreLayout()
                               .Stretch(0, 0, 0, 0)
                               .Children({
                                   Build::Label("LockTitle")
                                       .Term("skill_window/locked")
                                       .Style(theme.title)
                                       .Align(Ui::Align::Center),
                                   Build::Label("LockText").Align(Ui::Align::Center).Wrap(true),
                               })),
                Build::Column("SkillDetailWindow")
                    .Fit(false, false)
                    .Box(theme.panel)
                    .Padding(40)
                    .Spacing(32)
                    .StretchChildren()
                    .IgnoreLayout()
                    .Stretch(0, 0, 0, 0)
                    .Active(false)
                    .Children({
                        Build::Label("SkillDetailText")
                            .Rich(true)
                            .Wrap(true)
                            .LineSpacing(1.2f)
                            .Align(Ui::Align::TopLeft)
                            .Flexible(0, 1),
                        Build::Row("DetailButtons")
                            .Fit(false, true)
                            .Children({
                                Build::SecondaryButton("CloseDetailButton", "")
                                    .Term("skill_window/back")
                                    .OnClick(&SkillGetUI::CloseDetailWindow)
                                    .Flexible(1, 0)
                                    .PreferredWidth(0),
                                Build::Button("LearnButton", "")
                                    .Term("skill_window/learn")
                                    .OnClick(&SkillGetUI::LearnSelectedSkill)
                                    .Flexible(1, 0)
                                    .PreferredWidth(0),
                            }),
                    }),
            })
            .After([](Object& root) {
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("skill_window/learning_title");
                auto& ui = root.AddComponent<SkillGetUI>();
                // Finds a label by the name given among the children above and dereferences it
                // without a check, so a label renamed there must be renamed here too.
                auto label = [&root](std::string_view name) {
                    return Engine::Handle<Ui::Label>(root.FindDeep(name)->GetComponent<Ui::Label>());
                };
                // Must be the list name passed to SkillWindowLooks::List above; AddSkillNode puts
                // its rows under the object found here.
                ui.skillGrid = Engine::Handle<Object>(SkillWindowLooks::Grid(root, "SkillGetList"));
                ui.classText = label("ClassText");
                ui.remainSkillPointText = label("RemainSkillPointText");
                ui.skillDetailWindow = Engine::Handle<Object>(root.FindDeep("SkillDetailWindow"));
                ui.skillDetailText = label("SkillDetailText");
                ui.lockPanel = Engine::Handle<Object>(root.FindDeep("LockPanel"));
                ui.lockText = label("LockText");
                ui.classIcon = Engine::Handle<Ui::Image>(root.FindDeep("ClassIcon")->GetComponent<Ui::Image>());
                ui.classLevelText = label("ClassLevelText");
                ui.pageSymbolText = label("PageSymbolText");
            }));
}

/*
 * Lists the unlocked skills of one kind, active or passive, and uses the one whose row is pressed.
 * UpdateSkillNodes, run by the tab buttons, stores the kind, clears the old rows and makes a new
 * row for each matching skill; OnEnable does not fill the list itself. A press builds the skill at
 * its learned level, hands it to the skill manager and closes the window. Switch2SkillGet leads on
 * to the learning window, and RegisterSkillWindows registers the templates of both.
 */
#include "windows/skills/SkillUI.h"

#include <memory>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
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
#include "player/activity/PlayerActivityManager.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillFactory.h"
#include "player/skills/SkillManager.h"
#include "ui/UIManager.h"
#include "windows/skills/SkillGetUI.h"
#include "windows/skills/SkillWindowLooks.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;
using Quarn::Skill::AbstractSkill;
using Quarn::Skill::SkillManager;

// ---- the list ----

std::string SkillUI::NodeText(SkillType type, int level, int cost) {
    // Level 3 at cost 4 reads "LV.3 (WP4)" after the skill's name; unlike the learning window's
    // rows, these show no highest level.
    return Engine::FormatText("{0} LV.{1} (WP{2})<br>{3}", Utility::Translate(AbstractSkill::NameTerm(type)), level,
                              cost, Utility::Translate(AbstractSkill::DescTerm(type)));
}

SkillManager* SkillUI::Skills() {
    if (!skillManager_)
        if (Object* manager = Utility::GetManager())
            skillManager_ = Engine::Handle<SkillManager>(manager->GetComponent<SkillManager>());
    return skillManager_.Get();
}

bool SkillUI::IsOnBattle() {
    // A missing manager or battle component counts as no battle, and OnEnable then shows the
    // button to the learning window.
    Object* manager = Utility::GetManager();
    auto* battle = manager ? manager->GetComponent<BattleManager>() : nullptr;
    return battle && battle->BattleMode();
}

void SkillUI::OnEnable() {
    // Dragging the list leaves the map camera be.
    UIManager::LockMapOrbit(true);
    if (auto* activity = PlayerActivityManager::Instance())
        activity->TryTutorial(PlayerActivityManager::Tutorial::skill, "skill");
    // Skills are learned between fights, never in one.
    if (switchSkillGetButton) switchSkillGetButton->SetActive(!IsOnBattle());
}

void SkillUI::OnDisable() {
    // OnCloseButton, Switch2SkillGet and SkillButton::OnSkillButton each switch the window off,
    // and none of them frees the camera itself, so the release has to stay here to match the lock
    // in OnEnable.
    UIManager::LockMapOrbit(false);
}

void SkillUI::RestSkillNodes() {
    for (auto& [type, node] : skillNodeDict_)
        if (node) {
            // Out of the layout at once; gone at the end of the frame.
            node->SetActive(false);
            Object::Destroy(*node);
        }
    skillNodeDict_.clear();
}

void SkillUI::UpdateSkillNodes(ActivateType targetActivateType) {
    // Stored first because ShowTabs marks the tabs from it. The rows are cleared and the tabs
    // marked before the manager is checked, so even the early return leaves no rows of the other
    // kind under the new tab.
    shown_ = targetActivateType;
    RestSkillNodes();
    ShowTabs();
    SkillManager* skills = Skills();
    if (!skills) {
        Engine::Log::Warning("the skill list has no skill manager to read");
        return;
    }
    for (SkillType type : skills->GetUnlockSkillList()) {
        const Quarn::Skill::SkillInfo info = skills->GetSkillInfo(type);
        if (info.ActivateType != targetActivateType) continue;
        AddSkillNode(type, info.cost);
    }
    // Goes by the rows made, so the notice also shows when skills are unlocked but all are of the
    // other kind.
    if (Object* empty = Owner().FindDeep("EmptyText")) empty->SetActive(skillNodeDict_.empty());
}

// UpdateSkillNodes has already checked the skill manager, which is dereferenced here without
// another check. With no grid or no template the skill gets no row.
void SkillUI::AddSkillNode(SkillType skillType, int skillCost) {
    if (!skillGrid) return;
    Object* node = Engine::Templates::Instantiate(kNodePath, skillGrid.Get());
    if (!node) return;
    node->SetLocalPosition({0, 0, 0});
    node->GetComponent<SkillButton>()->SetSkillType(skillType);
    SkillManager* skills = Skills();
    const Quarn::Skill::SkillInfo info = skills->GetSkillInfo(skillType);
    if (Object* button = node->Find("SkillButton")) {
        if (Object* icon = button->Find("SkillIcon"))
            icon->GetComponent<Ui::Image>()->SetSprite(Quarn::Item::ItemIconLoader(info.iconPath).Load());
        if (Object* text = button->Find("SkillText"))
            text->GetComponent<Ui::Label>()->SetText(NodeText(skillType, skills->GetSkillLevel(skillType), skillCost));
    }
    // RestSkillNodes destroys only the rows recorded here, so a row missing from this dictionary
    // would stay in the grid when the tab changes.
    skillNodeDict_[skillType] = Engine::Handle<Object>(*node);
}

Object* SkillUI::NodeOf(SkillType type) const {
    auto it = skillNodeDict_.find(type);
    return it == skillNodeDict_.end() ? nullptr : it->second.Get();
}

void SkillUI::ShowTabs() {
    SkillWindowLooks::MarkTab(Owner().FindDeep("ActiveButton"), shown_ == ActivateType::active);
    SkillWindowLooks::MarkTab(Owner().FindDeep("PassiveButton"), shown_ == ActivateType::passive);
}

void SkillUI::OnActiveButton() {
    Quarn::Sound::SEPlayer::PlaySelect();
    UpdateSkillNodes(ActivateType::active);
}

void SkillUI::OnPassiveButton() {
    Quarn::Sound::SEPlayer::PlaySelect();
    UpdateSkillNodes(ActivateType::passive);
}

void SkillUI::OnCloseButton() {
    Quarn::Sound::SEPlayer::PlayCancel();
    Owner().SetActive(false);
}

void SkillUI::Switch2SkillGet() {
    // Opens the learning window first and then hides this one; without a UIManager only the hiding
    // happens.
    if (UIManager* ui = UIManager::Instance()) {
        if (Object* learning = ui->SkillGetCanvas()) learning->SetActive(true);
    }
    Owner().SetActive(false);
}

// ---- a row ----

void SkillButton::OnSkillButton() {
    Quarn::Skill::ISkillManager* skills = Locator::GetSkillManager();
    if (skills && skillType_ != SkillUI::SkillType::none) {
        // Built anew for this press at the learned level; the unique_ptr destroys it at the end of
        // this block, after UseSkill has returned.
        std::unique_ptr<AbstractSkill> skill =
            Quarn::Skill::SkillFactory::Generate(skillType_, skills->GetSkillLevel(skillType_));
        skills->UseSkill(*skill);
    }
    // Used or refused, the list goes, so that a second press cannot use the skill twice.
    if (Object* canvas = Engine::World::Get().Find("SkillCanvas")) canvas->SetActive(false);
}

// ---- the templates ----

void RegisterSkillWindows() {
    Engine::Templates::Register(
        SkillUI::kNodePath,
        SkillWindowLooks::Node("SkillNode").With([](Object& o) { o.AddComponent<SkillButton>(); }).After([](Object& o) {
            // The name here is that of the child object that takes the press; the SkillButton
            // component sits on the row itself, which is why the handler asks o for it.
            o.Find("SkillButton")->GetComponent<Ui::Button>()->Clicked.Add([&o] {
                if (auto* row = o.GetComponent<SkillButton>()) row->OnSkillButton();
            });
        }));
    Engine::Templates::Register(
        SkillUI::kTemplatePath,
        Build::Window("SkillCanvas")
            .Title("")
            .PanelSize(960, 0)
            .SortOrder(Quarn::Layer::kSkillList)
            .Closable([](Object& window) {
                if (auto* ui = window.GetComponent<SkillUI>()) ui->OnCloseButton();
            })
            .Children({
                Build::Row("Tabs")
                    .Fit(false, true)
                    .Children({
                        SkillWindowLooks::Tab("ActiveButton", "skill_window/active", &SkillUI::OnActiveButton),
                        SkillWindowLooks::Tab("PassiveButton", "skill_window/passive", &SkillUI::OnPassiveButton),
                    }),
                SkillWindowLooks::List("SkillList", 1000, "skill_window/none_learned"),
                Build::Button("SwitchSkillGetButton", "")
                    .Term("skill_window/to_learning")
                    .OnClick(&SkillUI::Switch2SkillGet)
                    .Flexible(1, 0)
                    .PreferredWidth(0),
            })
            .After([](Object& root) {
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("skill_window/title");
                auto& ui = root.AddComponent<SkillUI>();
                ui.skillGrid = Engine::Handle<Object>(SkillWindowLooks::Grid(root, "SkillList"));
                // OnEnable shows or hides the button through this handle, so the name must match
                // the one given to Build::Button above.
                ui.switchSkillGetButton = Engine::Handle<Object>(root.FindDeep("SwitchSkillGetButton"));
            }));
    // One call registers both windows, so a caller of RegisterSkillWindows need not register the
    // learning window as well.
    RegisterSkillGetWindow();
}

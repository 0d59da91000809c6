/*
 * Builds and runs the player's status window with its three pages: basic values, passing effects
 * and features. RegisterTemplate describes the window and its row types once; the page buttons
 * then call handlers that clear the scroll area, fill it from those templates and mark the active
 * button. All that a page adds is recorded in addedContents_, which is how the next page knows
 * what to remove. PlayerEffectContent is the row of one effect and runs its own countdown when the
 * effect has an end time.
 */
#include "ui/status/PlayerStatusEffectUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/SEPlayer.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "items/ItemDictExtractService.h"
#include "items/Storage.h"
#include "items/generation/RingUtility.h"
#include "items/weapons/WeaponUtility.h"
#include "items/weapons/usecase/WeaponSlotSizeCalc.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "player/PlayerManager.h"
#include "player/effects/AbstractPlayerEffect2.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/resistance/PlayerAttributeResistance.h"

namespace UI {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace {

// The keys under which RegisterTemplate stores the row templates and the page builders instantiate
// them; both sides have to use the same ones.
constexpr const char* kEffectRowPath = "Prefabs/UI/PlayerEffectContent";
constexpr const char* kDescRowPath = "Prefabs/UI/PlayerEffectDesc";
constexpr const char* kBasicPath = "Prefabs/UI/PlayerBasicStatus";

// One resistance as it is printed: the attribute to ask for, the sprite tag's name and the
// translation key of its name.
struct ResistanceLine {
    G::AttributeType attribute;
    const char* sprite;
    const char* term;
};
// The order here is the order on the page. The size is fixed, so an entry taken out without
// lowering the 9 would leave a last one with null names.
constexpr std::array<ResistanceLine, 9> kResistances{{
    {G::AttributeType::slash, "slash", "Battle/slash"},
    {G::AttributeType::blow, "blow", "Battle/blow"},
    {G::AttributeType::thrust, "thrust", "Battle/thrust"},
    {G::AttributeType::fire, "fire", "Battle/fire"},
    {G::AttributeType::water, "water", "Battle/water"},
    {G::AttributeType::wind, "wind", "Battle/wind"},
    {G::AttributeType::ground, "ground", "Battle/ground"},
    {G::AttributeType::ice, "ice", "Battle/ice"},
    {G::AttributeType::electro, "electro", "Battle/electro"},
}};

// Null when the child or its label is missing, so callers test the result before writing.
Ui::Label* LabelAt(Object& o, std::string_view name) {
    Object* child = o.FindDeep(name);
    return child ? child->GetComponent<Ui::Label>() : nullptr;
}

// A preferred width of 0 with equal flexible shares gives the three buttons the same width,
// however long their translated labels are.
Build::Node PageButton(const char* name, const char* term, void (PlayerStatusEffectUI::*handler)()) {
    return Build::SecondaryButton(name, "").Term(term).Flexible(1, 0).PreferredWidth(0).OnClick(handler);
}

}  // namespace

// Has to run before a page or the window is instantiated, since the functions below find their
// rows by these paths. The name label takes the width left over by the icon (80) and the remaining
// time (300).
void PlayerStatusEffectUI::RegisterTemplate() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        kEffectRowPath,
        Build::Row("PlayerEffectContent")
            .Box(theme.listRow.box)
            .Padding(Ui::Padding{16, 24, 12, 12})
            .With([](Object& o) { o.AddComponent<PlayerEffectContent>(); })
            .Children({
                Build::Image("effectIcon").Size(80, 80),
                // One line beside the icon, a little smaller where a long name and its level would not fit.
                Build::Label("effectName")
                    .Rich(true)
                    .Bold()
                    .Wrap(false)
                    .Overflow(Ui::Overflow::Shrink)
                    .Align(Ui::Align::Left)
                    .Flexible(1, 0)
                    .PreferredWidth(0),
                Build::Label("effectRemainTime")
                    .Rich(true)
                    .Color("goldLight")
                    .Align(Ui::Align::Right)
                    .PreferredWidth(300),
            }));
    Engine::Templates::Register(
        kDescRowPath, Build::Label("PlayerEffectDesc").Rich(true).Style(theme.caption).Align(Ui::Align::Left));
    Engine::Templates::Register(kBasicPath,
                                Build::Label("PlayerBasicStatus").Rich(true).LineSpacing(1.3f).Align(Ui::Align::Left));
    // The window component is added in After, once the tree is built. The close button therefore
    // looks it up when it is tapped and doesn't take a pointer to it here.
    Engine::Templates::Register(
        kTemplatePath,
        Build::Window("PlayerStatusEffectCanvas")
            .SortOrder(Quarn::Layer::kStatusEffects)
            .PanelSize(960, 1560)
            .Title("")
            .Closable([](Object& window) { window.GetComponent<PlayerStatusEffectUI>()->OnCloseButton(); })
            .Children({
                Build::Row("Pages")
                    .Spacing(16)
                    .Fit(false, true)
                    .Children({
                        PageButton("StatusButton", "status_window/status", &PlayerStatusEffectUI::OnStatusBtn),
                        PageButton("ChangesButton", "status_window/changes", &PlayerStatusEffectUI::OnStatusChangesBtn),
                        PageButton("FeatureButton", "status_window/features", &PlayerStatusEffectUI::OnFeatureBtn),
                    }),
                Build::ScrollView("Scroll", Build::Column("scrollContent").Spacing(12).Padding(16).StretchChildren())
                    .PreferredHeight(1220),
            })
            .After([](Object& o) {
                // The title is given as a term, so it shows the translation and not a fixed text.
                o.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("status_window/title");
                o.AddComponent<PlayerStatusEffectUI>();
            }));
}

// Searched on each call; null when the scroll view or its content object isn't there.
Object* PlayerStatusEffectUI::ScrollContent() const {
    return Owner().FindDeep("Scroll") ? Owner().FindDeep("Scroll")->Find("Content") : nullptr;
}

// The rows are destroyed at once and not at the end of the frame, because the new page is added
// right after this and would otherwise share the layout with the old one. Rows that are already
// gone are passed over.
void PlayerStatusEffectUI::Clear() {
    for (auto& h : addedContents_)
        if (h) Object::DestroyImmediate(*h);
    // GenEachStatusEffectContents takes an empty list as "nothing was added", so stale handles
    // must not stay in it.
    addedContents_.clear();
}

std::string PlayerStatusEffectUI::GenBasicStatusStr(PlayerManager& player) {
    auto line = [](std::string_view term, int value) {
        return fmt::format("{} {}\n", Utility::Translate(term, true), value);
    };
    // A negative id means that no weapon is in hand; attack is then 0 and no weapon is looked up.
    const int weaponID = Storage::GetWeaponID();
    const int attack = weaponID < 0 ? 0 : WeaponUtility::GetWeaponInfo(weaponID).attack;
    // Maximum stun and hunger are the PlayerManager's constants, the same for every player, while
    // HP, WP, ring number and weapon slots come from this one.
    std::string text = line("etc/max_hp", player.MaxHP()) + line("etc/max_wp", player.MaxWP()) +
                       line("etc/attack", attack) + line("etc/max_stun", PlayerManager::DefaultMaxStun) +
                       line("etc/max_hunger", PlayerManager::kDefaultMaxHunger) +
                       line("etc/equippable_ring_num", RingUtility::GetEquipableNum(player.PlayerLevel())) +
                       line("etc/weapon_slot_num", Quarn::Item::Weapons::usecase::WeaponSlotSizeCalc(&player).Calc());
    text += "\n" + Utility::Translate("etc/attribute_resistance", true) + "\n";
    // Each line starts with a sprite tag, as in "<sprite name=fire>", so the label showing this
    // text has to be a rich one, as the basic template is.
    for (const auto& r : kResistances)
        text += fmt::format("<sprite name={}>    {} {}\n", r.sprite, Utility::Translate(r.term, true),
                            PlayerAttributeResistance::GetResistance(r.attribute));
    return text;
}

void PlayerStatusEffectUI::GenBasicStatusContent() {
    Clear();
    PlayerManager* player = PlayerManager::Instance();
    Object* block = Engine::Templates::Instantiate(kBasicPath, ScrollContent());
    if (!block) return;
    addedContents_.emplace_back(*block);
    // Without a player the block stays blank, but it is already recorded, so the next page still
    // removes it.
    if (player) block->GetComponent<Ui::Label>()->SetText(GenBasicStatusStr(*player));
}

void PlayerStatusEffectUI::GenEachStatusEffectContents(const EffectFilter& effectFilter) {
    Clear();
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    // The effects are components on the hook's own object. No hook is treated like no effects, and
    // the page ends up with the "none" line below.
    if (hook) {
        for (AbstractPlayerEffect2* effect : hook->MySceneObject().GetComponents<AbstractPlayerEffect2>()) {
            if (!effectFilter(*effect)) continue;
            Object* row = Engine::Templates::Instantiate(kEffectRowPath, ScrollContent());
            Object* desc = Engine::Templates::Instantiate(kDescRowPath, ScrollContent());
            if (!row || !desc) return;
            row->GetComponent<PlayerEffectContent>()->Init(*effect);
            // The row and its description are separate objects in the scroll area, so both are
            // recorded: three matching effects leave six entries.
            addedContents_.emplace_back(*row);
            addedContents_.emplace_back(*desc);
            desc->GetComponent<Ui::Label>()->SetText(effect->GetLocalizedDesc());
        }
    }
    // An empty page says so, rather than look unfinished.
    if (addedContents_.empty())
        if (Object* none = Engine::Templates::Instantiate(kDescRowPath, ScrollContent())) {
            none->GetComponent<Ui::Label>()->SetTerm("status_window/none");
            addedContents_.emplace_back(*none);
        }
}

// The page number is the index into kButtons, so the order of the names and the numbers 0, 1 and 2
// passed by the three handlers must change together.
void PlayerStatusEffectUI::MarkPage(int page) {
    shownPage_ = page;
    const Ui::Theme& theme = Ui::Theme::Get();
    constexpr std::array<const char*, 3> kButtons{"StatusButton", "ChangesButton", "FeatureButton"};
    // All buttons are coloured anew, not just the chosen one; this is what takes the mark off the
    // page before.
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (Object* button = Owner().FindDeep(kButtons[i]))
            if (auto* image = button->GetComponent<Ui::Image>())
                image->SetColor(static_cast<int>(i) == page ? theme.Color("goldDark") : theme.secondaryButton.box.fill);
}

void PlayerStatusEffectUI::OnStatusBtn() {
    GenBasicStatusContent();
    MarkPage(0);
    Quarn::Sound::SEPlayer::PlaySelect2();
}

void PlayerStatusEffectUI::OnStatusChangesBtn() {
    // The filter asks whether the effect is permanent, and the one for features asks for a tag.
    // The two don't exclude each other, so a feature that isn't permanent appears on both pages.
    GenEachStatusEffectContents([](AbstractPlayerEffect2& e) { return !e.IsPermanent(); });
    MarkPage(1);
    Quarn::Sound::SEPlayer::PlaySelect2();
}

void PlayerStatusEffectUI::OnFeatureBtn() {
    GenEachStatusEffectContents([](AbstractPlayerEffect2& e) { return e.HasTag(AbstractPlayerEffect2::Tag::feature); });
    MarkPage(2);
    Quarn::Sound::SEPlayer::PlaySelect2();
}

void PlayerStatusEffectUI::OnCloseButton() {
    Object::Destroy(Owner());
    Quarn::Sound::SEPlayer::PlayCancel();
}

// Meant to be called once for a row: for a timed effect it starts a countdown, and a second call
// would start another one beside it, both writing to the same label.
void PlayerEffectContent::Init(AbstractPlayerEffect2& playerEffect) {
    SetIcon(playerEffect.IconPath());
    // The level is optional. A level of 3 adds " LV.3" to the name; without one the name stands
    // alone.
    auto level = playerEffect.Level();
    SetEffectName(level ? fmt::format("{} LV.{}", playerEffect.GetLocalizedName(), *level)
                        : playerEffect.GetLocalizedName());
    // Whether an effect runs out is told by the ITimerEffect interface it may carry besides its
    // base class. The others get their fixed text, or an empty one when they have none.
    if (auto* timer = dynamic_cast<Quarn::PlayerEffect::ITimerEffect*>(&playerEffect))
        StartCount(timer->EndTime());
    else
        SetEffectRemainTime(playerEffect.GetLocalizedRemainTime().value_or(""));
}

void PlayerEffectContent::StartCount(std::int64_t endTime) {
    StartRoutine(Count(endTime));
}

Engine::Routine PlayerEffectContent::Count(std::int64_t endTime) {
    for (;;) {
        // Worked out from the clock in each round instead of counted down, so that late or skipped
        // ticks add no error.
        const std::int64_t remain = endTime - UnixTime::Now();
        // The text is written before the test for the end, so the row finishes on zero. With an
        // end time of 100 and the clock at 103 the rest is -3: it shows as 0 and the routine
        // stops.
        SetEffectRemainTime(Utility::GenReadableSec(std::max<std::int64_t>(0, remain)));
        if (remain <= 0) co_return;
        co_await Engine::Seconds(Wait1sec);
    }
}

void PlayerEffectContent::SetIcon(const std::string& iconPath) {
    if (Object* icon = Owner().Find("effectIcon"))
        icon->GetComponent<Ui::Image>()->SetSprite(Quarn::Item::ItemIconLoader(iconPath).Load());
}

void PlayerEffectContent::SetEffectName(const std::string& s) {
    if (auto* l = LabelAt(Owner(), "effectName")) l->SetText(s);
}

void PlayerEffectContent::SetEffectRemainTime(const std::string& s) {
    if (auto* l = LabelAt(Owner(), "effectRemainTime")) l->SetText(s);
}

}  // namespace UI

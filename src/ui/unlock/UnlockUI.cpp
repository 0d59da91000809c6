/*
 * Runs the lockpicking game for one lock at a time, from the confirm page through timed sums to
 * the opened lock, and registers the window's template. Init binds the lock; OnConfirmOK leads to
 * StartUnlock, which spends a lockpick and starts the countdown, and the answer buttons then feed
 * OnNumButton until the lock opens, the trap springs or time runs out. CloseUnlockCanvas hides the
 * window and drops the lock, so Init has to be called again before the next game.
 */
#include "ui/unlock/UnlockUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string>

#include "app/config/ScreenLayers.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "dialogs/DialogParts.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "online/AchievementManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "player/PlayerManager.h"
#include "player/skills/ISkillManager.h"
#include "story/events/TreasureHunterEvent.h"
#include "worldmap/MapChest.h"

using Quarn::Field::ILockable;
using Quarn::Field::IUnlockBonusable;
using Quarn::Field::IUnlockGameLogic;
using Quarn::Field::UnlockGameFormula;
using Quarn::Field::UnlockGameLogic;
using SkillType = Quarn::Skill::AbstractSkill::SkillType;

namespace {

constexpr const char* kLockpick = "lockpick";
constexpr const char* kInventory = "inventory";
// Index i ties three things together: AnswerButton(i) builds the button with this name,
// UpdateAnswerUI writes buttonNumbers_[i] on it, and its click passes i to OnNumButton.
constexpr const char* kAnswerNames[UnlockUI::AnswerCandidateNum] = {"ansNumObj1", "ansNumObj2", "ansNumObj3",
                                                                    "ansNumObj4"};

int SkillLevel(SkillType type) {
    auto* skills = Locator::GetSkillManager();
    return skills ? skills->GetSkillLevel(type) : 0;
}

void Play(const char* path) {
    Locator::GetSpeaker().PlaySound(path, 0.4f);
}

std::string Term(std::string_view term) {
    return Utility::Translate(term, true);
}

std::int32_t UnixNow() {
    return static_cast<std::int32_t>(Engine::Clock::UnixTime());
}

}  // namespace

// Binds the window to a lock and fills the confirm page. The lock is borrowed, while a logic
// passed in is taken over; enableBonus is then not read, because only the default logic is built
// from it.
void UnlockUI::Init(ILockable& lockable, bool enableBonus, std::unique_ptr<IUnlockGameLogic> unlockGameLogic) {
    unlockGameLogic_ =
        unlockGameLogic ? std::move(unlockGameLogic) : std::make_unique<UnlockGameLogic>(lockable, enableBonus);
    lockable_ = &lockable;
    auto* component = dynamic_cast<Engine::Component*>(&lockable);
    lockOwner_ = component ? Engine::Handle<Engine::Component>(*component) : Engine::Handle<Engine::Component>();
    // Nothing is spent on this lock yet: opening it with the no-lock key gives no lockpick back.
    consumedLockpick_ = 0;
    MapChest* chest = Chest();
    // Saved here, before StartUnlock overwrites the expiry with the largest int32. Saved any
    // later, that maximum would be what CloseUnlockCanvas puts back. The -1 for a lock that is no
    // chest is not written anywhere.
    chestExpireTimeBuff_ = chest ? chest->ExpireTime() : -1;
    RedrawLockpick();
    const std::string trap = Term("Unlock/" + std::string(Engine::EnumName(lockable.TrapType())));
    const std::string difficulty = Term(
        "Unlock/" + std::string(Engine::EnumName(static_cast<UnlockGameLogic::Difficulty>(lockable.Difficulty()))));
    // The pattern is a translation known only at run time, hence fmt::runtime. Its arguments are 0
    // the trap, 1 the lockpick count and 2 the difficulty; fmt throws format_error if a pattern
    // asks for one beyond these.
    if (auto* text = LabelOf("confirmTextObj"))
        text->SetText(fmt::format(fmt::runtime(Term("Unlock/confirm_unlock")), trap, lockpickNum_, difficulty));
}

// Closing only deactivates the window, so the open button or bonus line of the last game would
// still be there when it is shown again. This puts back the confirm page and offers the key button
// only to a player who has the artifact.
void UnlockUI::OnEnable() {
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockGameBKGPanel"), false);
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockButton"), false);
    Utility::SetActiveIfNotNull(Owner().FindDeep("bonusBackground"), false);
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockConfirmBKGPanel"), true);
    Engine::Object* noLockKey = Owner().FindDeep("useNoLockKeyButton");
    const bool hasKey = HasNoLockKeyArtifact();
    Utility::SetActiveIfNotNull(noLockKey, hasKey);
    if (hasKey && noLockKey)
        if (auto* label = noLockKey->Find("Text")->GetComponent<Engine::Ui::Label>())
            label->SetText(fmt::format(fmt::runtime(Term("etc/use_x")), Term("Item/no_lock_key")));
}

bool UnlockUI::HasNoLockKeyArtifact() {
    return Quarn::ArtifactUtil::Has(Quarn::ArtifactUtil::AF::no_lock_key);
}

void UnlockUI::InitUnlockTrickSkill() {
    const int trickLevel = SkillLevel(SkillType::unlock_trick);
    if (trickLevel > 0)
        unlockTrick_.emplace(trickLevel);
    else
        unlockTrick_.reset();
}

MapChest* UnlockUI::Chest() const {
    if (!lockable_ || (lockOwner_.Get() == nullptr && dynamic_cast<Engine::Component*>(lockable_))) return nullptr;
    return dynamic_cast<MapChest*>(lockable_);
}

Engine::Ui::Label* UnlockUI::LabelOf(const char* name) const {
    Engine::Object* o = Owner().FindDeep(name);
    return o ? o->GetComponent<Engine::Ui::Label>() : nullptr;
}

void UnlockUI::RedrawLockpick() {
    lockpickNum_ = Storage::CountItemByName(kLockpick, kInventory);
    if (auto* text = LabelOf("lockPickText"))
        text->SetText(fmt::format("{0}: {1}", Term("Item/lockpick"), lockpickNum_));
}

// StartUnlock spends a lockpick without looking at the count, so this test is what keeps a player
// with none out of the game.
void UnlockUI::OnConfirmOK() {
    if (lockpickNum_ > 0) {
        StartUnlock();
        return;
    }
    Utility::TransToast("Unlock/no_lockpick", true, std::string(SpeakerPaths::ngSE2));
}

void UnlockUI::OnConfirmCancel() {
    Play(SpeakerPaths::ngSE2);
    CloseUnlockCanvas();
}

void UnlockUI::StartUnlock() {
    if (!lockable_) return;
    InitUnlockTrickSkill();
    // The largest int32 keeps the chest from expiring in the middle of the game; CloseUnlockCanvas
    // puts a nearer time back.
    if (MapChest* chest = Chest()) chest->SetExpireTime(std::numeric_limits<std::int32_t>::max());
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockConfirmBKGPanel"), false);
    Utility::SetActiveIfNotNull(Owner().FindDeep("useNoLockKeyButton"), false);
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockGameBKGPanel"), true);
    if (auto* gauge = Owner().FindDeep("correctGaugeImage"))
        gauge->GetComponent<Engine::Ui::Image>()->SetFillAmount(0.0f);
    UpdateAnswerUI();
    // The lockpick is spent at the start, so a cancel, a wrong answer or a timeout does not return
    // it. Only UnlockChest may, through the thief_saving skill.
    BreakLockpick(1);
    // An earlier countdown would go on lowering the same remainSec_, so it is stopped before the
    // new one starts.
    StopCountdown();
    countdown_ = StartRoutine(Countdown(unlockGameLogic_->GetTimerCount(lockable_->Difficulty())));
}

// consumedLockpick_ is set, not added to, and is the amount UnlockChest may hand back.
// RedrawLockpick then replaces the lowered lockpickNum_ with the storage's own count.
void UnlockUI::BreakLockpick(int num) {
    consumedLockpick_ = num;
    lockpickNum_ -= num;
    Storage::SubItemByName(kLockpick, kInventory, num);
    RedrawLockpick();
}

// Draws the current formula and deals new candidate numbers. buttonNumbers_ has to change together
// with the labels, because OnNumButton submits the number stored at the index, not the text on the
// button.
void UnlockUI::UpdateAnswerUI() {
    const UnlockGameFormula formula = unlockGameLogic_->GetFormula();
    if (auto* l = LabelOf("leftNumObj")) l->SetText(std::to_string(formula.LeftNum()));
    if (auto* r = LabelOf("rightNumObj")) r->SetText(std::to_string(formula.RightNum()));
    if (auto* op = LabelOf("operatorObj")) op->SetText(formula.OP() == UnlockGameFormula::Operator::plus ? "+" : "-");
    buttonNumbers_ =
        Quarn::Field::MakeAnswerButtons(formula.CalcAnswer(), Engine::Random::Global(), AnswerCandidateNum);
    for (int i = 0; i < AnswerCandidateNum; ++i) {
        Engine::Object* button = Owner().FindDeep(kAnswerNames[i]);
        if (!button) continue;
        if (auto* label = button->Find("Text")->GetComponent<Engine::Ui::Label>())
            label->SetText(std::to_string(buttonNumbers_[static_cast<std::size_t>(i)]));
    }
}

// Closes the window when the time is up, without springing the trap. A start of 3 shows 3, 2, 1, 0
// and closes after three seconds, right after the 0 is drawn; a start of 0 or less shows 0 and
// closes after one second.
Engine::Routine UnlockUI::Countdown(int sec) {
    remainSec_ = sec;
    auto show = [this] {
        if (auto* text = LabelOf("timerTextObj")) text->SetText(std::to_string(std::max(remainSec_, 0)));
    };
    show();
    for (;;) {
        co_await Engine::Seconds{1.0};
        --remainSec_;
        show();
        if (remainSec_ <= 0) {
            // The routine ends with the window's close; nothing may follow it.
            countdown_.reset();
            // With countdown_ already empty, the StopCountdown inside this call finds nothing to
            // stop, so the routine does not stop itself from within.
            CloseUnlockCanvas();
            co_return;
        }
    }
}

void UnlockUI::StopCountdown() {
    if (countdown_) StopRoutine(*countdown_);
    countdown_.reset();
}

// Judges one answer by the button's index. Before the first formula is dealt buttonNumbers_ is
// empty, so the range test turns such a click away, and the lock test does the same once the
// window has closed.
void UnlockUI::OnNumButton(int buttonIndex) {
    if (!lockable_ || !unlockGameLogic_ || buttonIndex < 0 || buttonIndex >= static_cast<int>(buttonNumbers_.size()))
        return;
    const int tryNum = buttonNumbers_[static_cast<std::size_t>(buttonIndex)];
    if (!unlockGameLogic_->SubmitAnswer(tryNum)) {
        // A cancelled failure leaves the formula, buttons and gauge as they are, so the same
        // question stays open while the clock runs on.
        if (unlockTrick_ && unlockTrick_->TryCancelUnlockFail()) {
            Play(SpeakerPaths::ngSE2);
            return;
        }
        Play(SpeakerPaths::failUnlockSE);
        ILockable* lock = lockable_;
        // The trap belongs to the lock, which CloseUnlockCanvas lets go of, so it is sprung before
        // the close.
        lock->TriggerTrap();
        CloseUnlockCanvas();
        return;
    }
    Play(SpeakerPaths::successUnlockSE);
    const int correct = unlockGameLogic_->CorrectNum();
    const int need = unlockGameLogic_->NeedCorrect();
    // The fill is the share of the answers needed: 2 of 3 gives about 0.67. Bonus answers go past
    // the need, so 4 of 3 is cut to 1, and a need of 0 gives a full bar instead of a division by
    // zero.
    if (auto* gauge = Owner().FindDeep("correctGaugeImage"))
        gauge->GetComponent<Engine::Ui::Image>()->SetFillAmount(
            need > 0 ? std::min(1.0f, static_cast<float>(correct) / static_cast<float>(need)) : 1.0f);
    if (correct == need) {
        Utility::SetActiveIfNotNull(Owner().FindDeep("unlockButton"), true);
        // With bonuses on, the lock stays shut until the player presses the open button. Going on
        // for more is a risk: a wrong answer that is not cancelled, or a timeout, ends the game
        // without opening it.
        if (unlockGameLogic_->EnableBonus()) {
            ShowBonus();
        } else {
            // UnlockChest closes the window and drops the lock, so no new formula may be drawn
            // after it.
            UnlockChest();
            return;
        }
    }
    if (correct > need && unlockGameLogic_->EnableBonus()) {
        if (auto* bonusable = dynamic_cast<IUnlockBonusable*>(lockable_))
            bonusable->SetQuantityUPBonus(static_cast<std::int8_t>(unlockGameLogic_->BonusNum()));
        ShowBonus();
    }
    unlockGameLogic_->UpdateFormula();
    UpdateAnswerUI();
}

void UnlockUI::ShowBonus() {
    Utility::SetActiveIfNotNull(Owner().FindDeep("bonusBackground"), true);
    if (auto* text = LabelOf("bonusText"))
        text->SetText(fmt::format("{0}+{1}", Term("etc/unlock_item_num_bonus"), unlockGameLogic_->BonusNum()));
}

// Opens the lock, whether by answers, the open button or the no-lock key. Unlock and the open
// timer come before the close, which clears lockable_; the lockpick return comes last and needs
// only consumedLockpick_.
void UnlockUI::UnlockChest() {
    if (!lockable_) return;
    if (unlockGameLogic_) Quarn::GameEvent::TreasureHunterEvent::UpdateUnlockCorrectNum(unlockGameLogic_->CorrectNum());
    Play(SpeakerPaths::unlockMagickSE);
    Utility::TransToast("Unlock/success_unlock");
    ILockable* lock = lockable_;
    MapChest* chest = Chest();
    lock->Unlock();
    if (chest) chest->StartOpenTimer(MapChest::kOpenDelaySec);
    CloseUnlockCanvas();
    Locator::GetAchievementManager().AddAchieveCount(Quarn::AchievementManager::Unlock, 1);
    const int savingLevel = SkillLevel(SkillType::thief_saving);
    if (savingLevel > 0 && Quarn::Skill::ThiefSaving(savingLevel).CanSave())
        Quarn::Skill::ThiefSaving::ReturnLockpick(consumedLockpick_);
}

// The key costs one WP and goes straight to UnlockChest, with no question asked and no lockpick
// spent. Without a player or WP it only shows a toast, and the confirm page stays open.
void UnlockUI::OnUseNoLockKeyButton() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player || player->WP() <= 0) {
        Utility::TransToast("etc/NotEnoughWP", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    UnlockChest();
    player->AddWP(-1);
}

// Cancel, timeout, a sprung trap and success all end here. Chest needs lockable_, so the expiry is
// put back before the lock is cleared.
void UnlockUI::CloseUnlockCanvas() {
    StopCountdown();
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockConfirmBKGPanel"), true);
    Utility::SetActiveIfNotNull(Owner().FindDeep("unlockGameBKGPanel"), false);
    // Takes the later of the saved expiry and kChestGraceSec from now. If now plus the grace is
    // 1200, a saved 1000 becomes 1200, so a chest whose time ran out during the game does not
    // expire at the close, while a saved 5000 is kept.
    if (MapChest* chest = Chest()) chest->SetExpireTime(std::max(chestExpireTimeBuff_, UnixNow() + kChestGraceSec));
    lockable_ = nullptr;
    lockOwner_ = {};
    Owner().SetActive(false);
}

// ---- the window ----

namespace {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

Engine::Sprite IconOf(std::string_view name, int pixels) {
    return Engine::LoadIconSprite(name, pixels);
}

// The handler finds UnlockUI through the parents at click time, so no window is needed while the
// template is described. It may hold its object by reference because it is stored in that object's
// own Button.
template <class F>
Build::ButtonNode WindowButton(Build::ButtonNode node, F action) {
    return node.After([action](Engine::Object& o) {
        o.GetComponent<Ui::Button>()->Clicked.Add([&o, action] {
            if (auto* ui = o.GetComponentInParent<UnlockUI>()) action(*ui);
        });
    });
}

Build::Node AnswerButton(int index) {
    return WindowButton(Build::SecondaryButton(kAnswerNames[index], "0").PreferredHeight(170),
                        [index](UnlockUI& ui) { ui.OnNumButton(index); })
        .After([](Engine::Object& o) {
            if (auto* label = o.Find("Text")->GetComponent<Ui::Label>()) {
                label->SetFontSize(76);
                label->SetBold(true);
            }
        });
}

Build::LabelNode BigNumber(const char* name, const char* text = "") {
    return Build::Label(name, text).FontSize(120).Bold().Color("goldLight").Wrap(false).PreferredWidth(190);
}

}  // namespace

// UnlockUI finds these objects by name. LabelOf and SetActiveIfNotNull pass over a missing one
// quietly, so a name changed only here leaves a label or panel that no longer updates, with no
// error.
void RegisterUnlockWindow() {
    const Ui::Theme& theme = Ui::Theme::Get();
    Engine::Templates::Register(
        UnlockUI::kTemplatePath,
        Build::Window("UnlockCanvas")
            .Title("")
            .PanelSize(960, 0)
            // Above a field object's menu, from which a door or chest hands itself in.
            .SortOrder(Quarn::Layer::kFieldTool)
            .Closable([](Engine::Object& window) {
                // The window's close control takes the cancel path during the game too: no trap
                // springs, and the lockpick already spent stays spent.
                if (auto* ui = window.GetComponent<UnlockUI>()) ui->OnConfirmCancel();
            })
            .Children({
                Build::Row("LockpickRow")
                    .Spacing(20)
                    .Fit(false, true)
                    .Align(Ui::Align::Center)
                    .Children({
                        Build::Image("LockpickIcon").Sprite(IconOf("lockpicks", 96)).Preferred(80, 80).PassPointers(),
                        Build::Label("lockPickText")
                            .Color("parchment")
                            .Align(Ui::Align::Left)
                            .Wrap(false)
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                    }),
                Build::Column("unlockConfirmBKGPanel")
                    .Spacing(28)
                    .StretchChildren()
                    .Fit(false, true)
                    .Children({
                        // A row measures its text unwrapped, so the question's last wrapped line gets room of
                        // its own above the buttons.
                        Build::Row("ConfirmRow")
                            .Spacing(24)
                            .Padding(Ui::Padding{0, 0, 0, 48})
                            .Fit(false, true)
                            .Children({
                                Build::Image("PadlockIcon").Sprite(IconOf("padlock", 160)).Preferred(140, 140),
                                Build::Label("confirmTextObj")
                                    .Style(theme.body)
                                    .LineSpacing(1.2f)
                                    .Align(Ui::Align::Left)
                                    .Flexible(1, 0)
                                    .PreferredWidth(0),
                            }),
                        Build::Row("ConfirmButtons")
                            .Spacing(24)
                            .Fit(false, true)
                            .Children({
                                WindowButton(Build::SecondaryButton("ConfirmCancel", "").Term("Unlock/cancel"),
                                             [](UnlockUI& ui) { ui.OnConfirmCancel(); })
                                    .Flexible(1, 0)
                                    .PreferredWidth(0)
                                    .PreferredHeight(120),
                                WindowButton(Build::Button("ConfirmOK", "").Term("Unlock/start"),
                                             [](UnlockUI& ui) { ui.OnConfirmOK(); })
                                    .Flexible(1, 0)
                                    .PreferredWidth(0)
                                    .PreferredHeight(120),
                            }),
                        WindowButton(Build::SecondaryButton("useNoLockKeyButton", "")
                                         .Icon(IconOf("key", 64))
                                         .PreferredHeight(110),
                                     [](UnlockUI& ui) { ui.OnUseNoLockKeyButton(); }),
                    }),
                Build::Column("unlockGameBKGPanel")
                    .Spacing(28)
                    .StretchChildren()
                    .Fit(false, true)
                    .Children({
                        Build::Row("TimerRow")
                            .Spacing(16)
                            .Fit(false, true)
                            .Align(Ui::Align::Center)
                            .Children({
                                Build::Image("HourglassIcon").Sprite(IconOf("hourglass", 96)).Preferred(72, 72),
                                Build::Label("timerTextObj", "0")
                                    .FontSize(72)
                                    .Bold()
                                    .Color("goldLight")
                                    .Wrap(false)
                                    .PreferredWidth(140),
                            }),
                        Build::Row("FormulaRow")
                            .Spacing(8)
                            .Fit(false, true)
                            .Align(Ui::Align::Center)
                            .Box({theme.Color("slateDark"), theme.Color("goldDark"), 2, 24})
                            .Padding(20)
                            .Children({
                                BigNumber("leftNumObj"),
                                BigNumber("operatorObj").PreferredWidth(110),
                                BigNumber("rightNumObj"),
                                BigNumber("EqualsObj", "=").PreferredWidth(110),
                                BigNumber("QuestionObj", "?").Color("parchmentDim").PreferredWidth(130),
                            }),
                        Build::Grid("AnswerGrid")
                            .Columns(2)
                            .Cell(440, 170)
                            .Spacing(24)
                            .Fit(false, true)
                            .Children({
                                AnswerButton(0),
                                AnswerButton(1),
                                AnswerButton(2),
                                AnswerButton(3),
                            }),
                        Build::Image("GaugeTrack")
                            .Box(theme.slider.track)
                            .PreferredHeight(36)
                            .Children({
                                Build::Image("correctGaugeImage")
                                    .Box(theme.slider.fill)
                                    .Fill(Ui::FillMethod::Horizontal, 0.0f)
                                    .Stretch(4, 4, 4, 4)
                                    .PassPointers(),
                            }),
                        Build::Image("bonusBackground")
                            .Box({theme.Color("goldDark"), theme.Color("goldLight"), 2, 20})
                            .PreferredHeight(90)
                            .Children({
                                Build::Label("bonusText").Bold().Color("parchment").Stretch(16, 0, 16, 0),
                            }),
                        WindowButton(Build::Button("unlockButton", "").Term("Unlock/open").PreferredHeight(120),
                                     [](UnlockUI& ui) { ui.UnlockChest(); }),
                    }),
            })
            .After([](Engine::Object& root) {
                // The title is built empty and gets its term here, on the finished label. UnlockUI
                // sits on the root, where the buttons' parent lookup finds it.
                root.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("Unlock/title");
                root.AddComponent<UnlockUI>();
            }));
}

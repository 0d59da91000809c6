/*
 * Decides whether a battle may begin, sets it up and hands control to a fresh BattleTurn.
 * TryStartBattle is the gate: it turns battleMode_ on after its checks have passed, and
 * OnStartBattle relies on the player and the enemy it found. The set-up keeps the player's HP and
 * WP and the enemy's expiry for the battle's end, then fills the stun, damage and escape figures.
 * The start phase is entered near the very end, because SetPhase runs its handler at once and that
 * handler needs the state in place.
 */
#include <climits>

#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/BattleScreen.h"
#include "battle/EnemyHooks.h"
#include "battle/damage/DamageCalc.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "field/FieldPlayer.h"
#include "field/objects/FieldDungeonCrystal.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/model/Animator.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/activity/PlayerActivityState.h"
#include "player/skills/SkillClasses.h"
#include "ui/BattleUI.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"

using namespace Quarn::Battle;
using namespace Quarn::Battle::BattleScreen;

namespace {

// The enemy of a running battle never expires; EndBattle gives it its time back.
constexpr std::int32_t kFrozenExpiry = INT32_MAX;

// Adding the frame count gives different seeds within one second. The sum is made unsigned because
// it may pass the signed range, where overflow would be undefined: frame 10 at time 2147483640
// gives 2147483650, which becomes -2147483646.
std::int32_t ClockSeed() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                     static_cast<std::uint32_t>(Engine::Clock::UnixTime()));
}

}  // namespace

bool BattleManager::TryStartBattle(bool generalFieldMode) {
    RefreshEquippedWeapon();
    if (!equippedWeapon_.IsEquipped()) {
        Utility::TransToast("etc/cannot_battle_without_weapon");
        // The toast appears either way; once this flag is set, the battle goes on without a
        // weapon.
        if (!Flag::Check(Engine::EnumName(PlayerActivityManager::Tutorial::equip_weapon))) {
            if (PlayerActivityManager* tutorials = PlayerActivityManager::Instance())
                tutorials->TryTutorial(PlayerActivityManager::Tutorial::equip_weapon, "equip");
            return false;
        }
    }
    if (PlayerActivityState::IsGettingItem()) return false;
    PlayerManager* player = Locator::GetPlayerManager();
    // OnStartBattle uses both pointers without testing them, so this check has to stay ahead of
    // it.
    if (!player || !Enemy()) return false;
    if (player->HP() <= 0) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
        Utility::TransToast("etc/need_hp_for_battle");
        return false;
    }
    // Set before OnStartBattle, so the listeners and hooks called there find a running battle.
    battleMode_ = true;
    lossPending_ = false;
    SwitchBattleCanvases(true);
    OnStartBattle(generalFieldMode);
    return true;
}

void BattleManager::InitBattleFlags() {
    EnemyTurnCount = 0;
    isFirstAction_ = true;
    Quarn::Skill::Fortitude::ResetTrigger();
}

void BattleManager::RecoverPlayerStun() {
    if (PlayerManager* player = Locator::GetPlayerManager()) player->SetStun(player->MaxStun());
}

void BattleManager::OnStartBattle(bool generalFieldMode) {
    PlayerManager* player = Locator::GetPlayerManager();
    EnemyMapObject* enemy = Enemy();
    // Stored as nearly beaten until the battle ends, so that closing the app is no way to flee.
    preBattlePlayerStatusHolder_.emplace(player->HP(), player->WP());
    // Comes after the real HP and WP were captured; ContinueButton later refills WP up to that
    // captured value.
    preBattlePlayerStatusHolder_->SetBadState4Cheat(*player);

    if (BattleUI* bar = FindBattleUI()) bar->InitBattleUI(*this);
    // The last battle's rule and target controller go before the listeners are told, so one that a
    // listener sets for this battle is not thrown away.
    extraBattleRule_.reset();
    targetController_.reset();
    OnStartBattleNotify.Notify();
    // Done before the HP display, caption and escape rate below read the enemy's figures.
    if (enemy->rarity == 100) DungeonMasterBattleHandler::DungeonMasterSetting(*enemy, DungeonCrystalCount());
    if (!IsFieldBattle()) SetAccessRingVisibility(false);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::encountSE, 0.4f);
    if (PlayerActivityManager* tutorials = PlayerActivityManager::Instance())
        tutorials->TryTutorial(PlayerActivityManager::Tutorial::battle, "battle");
    if (UIManager* ui = UIManager::Instance()) ui->OnStartBattleSetting();
    if (enemy->rarity == 0 && enemy->enemyName == Engine::EnumName(G::UniqBoss::boss_tree_guard))
        WebViewManager::ShowHTMLWithLangPrefix("tutorial/uniqboss.html");
    DamageCalc::UpdatePlayerResist();

    InitBattleFlags();
    isPlayerGuard_ = false;
    UIManager::HideUnNeedUI4Battle();
    if (PlayerStatusUI* status = FindPlayerStatusUI()) {
        status->SetStatusEffectUIYPos(PlayerStatusUI::BattleStatusEffectYpos);
        status->UpdatePlayerLevelText();
        status->UpdatePlayerHPText();
        status->UpdatePlayerHPBar();
    }
    UpdateEnemyHP2UI();
    isAntiStunGem_ = Quarn::Item::Gems::Gem::HasGemEfefct<GemAntiFaint>();

    EnemyBattleLogic* logic = MyEnemyBattleLogic();
    // The gauge starts full; an enemy without battle logic gets the base maximum.
    enemyStun_ = enemyMaxStun_ = logic ? logic->GetMaxStun() : EnemyBattleLogic::BaseMaxEnemyStun;
    motion_ =
        std::make_unique<EnemyBattleMotionController>(enemy->Owner().GetComponentInChildren<Engine::Animator>(true));
    view_.enemyStun(enemyStun_, enemyMaxStun_);
    std::string caption = EnemyMapObject::GenEnemyHUDText(enemy->enemyName, enemy->rarity, enemy->level,
                                                          logic ? logic->GetAbilityNamePrefix() : "", false, true);
    if (enemy->rarity == 100) {
        caption += "\n";
        // One star per standing crystal on a line of its own: 3 crystals give ★★★, and none leaves
        // the line empty.
        for (int i = DungeonCrystalCount(); i > 0; --i) caption += "★";
    }
    view_.enemyName(caption);
    UpdateOpenEnemyBattleInfo();
    ForEachEnemyEffect(enemy, [](IEnemyEffect& effect) { effect.OnBattleStart(); });

    ShowPlayerModel(false);
    Quarn::Field::FieldPlayer* fieldPlayer = Locator::GetFieldPlayer();
    Engine::Object* playerModel =
        generalFieldMode ? (fieldPlayer ? &fieldPlayer->Owner() : nullptr) : player->ModelTransform();
    if (playerModel) {
        const glm::vec3 at = enemy->Owner().Position();
        // Aims at the enemy's position but at the model's own height, so the model turns without
        // tilting: standing at height 0 with the enemy at 3, it looks at height 0.
        playerModel->LookAt({at.x, playerModel->Position().y, at.z});
    }
    player->AddHunger(-defaultBattleHungerCost);
    // Must be saved before the next line overwrites it; otherwise EndBattle would take the frozen
    // value as the later time and the enemy would keep it.
    enemyExpireTimeBuff_ = enemy->expireTime;
    enemy->expireTime = kFrozenExpiry;
    ContextBGM::Play();
    if (logic) logic->StartBattle();

    CheckBestWeaponAndEnemyCoeff();
    damageCalc_.UpdateTargetAttribute(*this);
    damageCalc_.CheckBestWeaponAndEnemyCoeff(equippedWeapon_.WeaponInfo);
    equippedWeapon_.CalcCorrectedAttack();
    ForEachCrownAbility(enemy, [](AbstractCrownEnemyAbirity& ability) { ability.OnStartBattle(); });
    // A new escape drops what items added to the rate in the last battle. It is made before the
    // start is announced, so additions by those listeners count for this one.
    playerEscape_ = PlayerEscape();
    playerEscape_.UpdateEscapeRateUI(player->PlayerLevel(), enemy->level, enemy->rarity);
    notifier_.NotifyStartBattle();
    Engine::Random::Global().InitState(ClockSeed());

    // Old turn machines are removed immediately, so that the one added next is the only one on
    // this object when the first phase runs.
    for (BattleTurn* old : Owner().GetComponents<BattleTurn>()) Engine::Object::DestroyImmediate(*old);
    BattleTurn& turn = Owner().AddComponent<BattleTurn>();
    battleTurn_ = Engine::Handle<BattleTurn>(&turn);
    turn.Init(*this);
    turn.RegisterEntities2Turn(*enemy);
    SetPhase(BattleTurn::Phase::start);
    // Read last, because the listeners, the enemy's logic or the start phase may have set a target
    // controller by now.
    view_.targetButtonShown(targetController_ != nullptr);
}

int BattleManager::DungeonCrystalCount() const {
    return Quarn::Field::FieldDungeonCrystal::CountStanding();
}

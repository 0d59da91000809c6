/*
 * Settles a battle once it is won, lost or escaped. WinPlayer, LosePlayer and Escape hand over to
 * the extra rule when one is set and take the normal path otherwise. A normal loss does not end
 * the battle at once: it raises lossPending_ and leaves battleMode_ on until the player gives up
 * or continues, and both choices then leave by an escape. EndBattle is the shared teardown that
 * undoes what the battle's start changed in the scene, the enemy and the HUD. It does not clear
 * enemy_, so steps that run after it can still reach the enemy.
 */
#include <stdexcept>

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
#include "battle/presentation/CameraManager.h"
#include "field/FieldManager.h"
#include "items/Storage.h"
#include "items/weapons/WeaponGrowth.h"
#include "online/AchievementManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/heal/HealHPService.h"
#include "story/GameEvent.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "story/quests/QuestManager.h"
#include "ui/GameOverUI.h"
#include "ui/UIManager.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/itemlist/GeneralItemListUI.h"

using namespace Quarn::Battle;
using namespace Quarn::Battle::BattleScreen;

namespace {

// A beaten or escaped-from enemy stays on the map at least this long after its battle.
constexpr std::int64_t kExpiryGraceAfterBattle = 120;

}  // namespace

// ---- how a battle ends: won, lost (with the choice to give up or continue) or escaped ----

void BattleManager::WinPlayer() {
    if (extraBattleRule_)
        extraBattleRule_->OnWin();
    else
        NormalWin();
}

void BattleManager::LosePlayer() {
    if (extraBattleRule_)
        extraBattleRule_->OnLose();
    else
        NormalLose();
}

void BattleManager::Escape() {
    if (extraBattleRule_)
        extraBattleRule_->OnSuccessEscape();
    else
        OnNormalEscape(true);
}

// The enemy is marked dead before EndBattle, so the end-of-battle listeners already see isAlive as
// false. The steps after EndBattle look the enemy up again through Enemy(); if it has gone they do
// nothing, while the defeat count has still gone up by one.
void BattleManager::NormalWin() {
    ChangeEnemyLiveFlag(false);
    AddDefeatEnemyCount();
    EndBattle();
    AddPlayerEXP();
    StartEnemyDead(true);
    NotifyDefeatEnemy2QuestManager();
    DoWeaponGrowth();
    NotifyDefeatEnemy();
}

void BattleManager::NormalLose() {
    OnNormalPlayerLose();
}

void BattleManager::OnNormalPlayerLose() {
    EnemyMapObject* enemy = Enemy();
    PlayerManager* player = Locator::GetPlayerManager();
    // Fixed once per loss, so the window's text, the check in ContinueButton and the final charge
    // all use the same number.
    continuePrice_ = Quarn::GameContinue::GetFinalContinueRSCostOnLoseBattle(this);
    // Must be set before the window is made: GiveUpButton, also used as the fallback below,
    // returns at once without it.
    lossPending_ = true;
    EnemyBattleLogic* logic = MyEnemyBattleLogic();
    const std::string caption =
        enemy ? EnemyMapObject::GenEnemyHUDText(enemy->enemyName, enemy->rarity, enemy->level,
                                                logic ? logic->GetAbilityNamePrefix() : "", false, false)
              : std::string();
    // Owning exactly the price is enough: with a price of 5, 5 stones offer the button and 4 leave
    // it out.
    const bool canContinue = player && player->RareStone() >= continuePrice_;
    // The battle stays on until the player chooses on the window.
    view_.gameOver(caption, continuePrice_, canContinue);
    Quarn::UI::GameOverUI* window = Quarn::UI::GameOverUI::CreateUI();
    if (!window) {
        // Without the window nobody could choose, and the battle would never end: it is given up.
        Engine::Log::Error("The game-over window could not be made; the lost battle is given up");
        GiveUpButton();
        return;
    }
    // Without an ability the caption starts with the blank before the name.
    const std::size_t name = caption.find_first_not_of(' ');
    // For an empty or all-blank caption the search gives npos, and substr(npos) would throw
    // std::out_of_range, so such a caption is passed on unchanged.
    window->SetSubtitle(
        Quarn::UI::GameOverUI::GenTranslatedBattleSubtitle(name == std::string::npos ? caption : caption.substr(name)));
    // The window is an object of its own, so its buttons keep a handle and test it before the call
    // instead of capturing this.
    Engine::Handle<BattleManager> self(*this);
    window->GenButton(Utility::Translate("GameOver/giveup_battle", true), [self] {
        if (self) self->GiveUpButton();
    });
    if (canContinue)
        window->GenButton(
            Engine::FormatText(Utility::Translate("GameOver/continue_battle", true), std::to_string(continuePrice_)),
            [self] {
                if (self) self->ContinueButton();
            });
}

// Clearing lossPending_ first makes a second press, or a later ContinueButton, return without
// effect. HP and hunger change before Escape, so the status records that EndBattle updates are
// taken from the new values. The hunger cost comes on top of the one charged when the battle
// started.
void BattleManager::GiveUpButton() {
    if (!lossPending_ || !battleMode_) return;
    lossPending_ = false;
    LostRandomItems();
    if (PlayerManager* player = Locator::GetPlayerManager()) {
        player->SetHP(0);
        player->AddHunger(-kGiveUpHungerCost);
    }
    // Goes through Escape, so an extra rule can decide how a give-up ends; ContinueButton calls
    // the normal escape directly.
    Escape();
    // A give-up in a dungeon throws the player out, the carried items dropped, to the house.
    if (auto* field = Locator::GetFieldManager(); field && field->IsDungeon())
        Quarn::Field::FieldManager::EscapeFromDungeon();
}

// Continuing does not resume the fight: the player is healed and leaves, and the enemy gets its
// full HP back.
void BattleManager::ContinueButton() {
    if (!lossPending_ || !battleMode_) return;
    PlayerManager* player = Locator::GetPlayerManager();
    // The stones are counted again because they may have changed since the window opened.
    // Returning here keeps lossPending_ set, so giving up remains possible.
    if (!player || player->RareStone() < continuePrice_) return;
    lossPending_ = false;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickItemSE1, 0.4f);
    Quarn::Player::HealHPService(player->MaxHP()).HealPlayerIgnoreBuff(*player);
    // WP is only topped up to its value at the battle's start: from 30 at the start and 12 now, 18
    // are added; with 35 now, nothing changes.
    if (preBattlePlayerStatusHolder_ && player->WP() < preBattlePlayerStatusHolder_->WP)
        player->AddWP(preBattlePlayerStatusHolder_->WP - player->WP());
    player->UpdateIntStatusRecords();
    OnNormalEscape(false);
    player->AddRareStone(-continuePrice_);
}

void BattleManager::LostRandomItems() {
    for (const auto& info : Storage::LostItems())
        Utility::Toast(Engine::FormatText("{0}\n{1}", Utility::Translate("etc/lost_item", true),
                                          GeneralItemListUI::GenNodeItemNameByItemInfo(info, -1)));
}

void BattleManager::OnNormalEscape(bool playSE) {
    if (playSE) Locator::GetSpeaker().PlaySound(SpeakerPaths::runAwaySE, 0.4f);
    if (EnemyMapObject* enemy = Enemy()) {
        // Restores the enemy in full, so damage dealt in this battle does not carry over to the
        // next one.
        enemy->SetHP(enemy->maxHP);
        enemy->PlayerEscaped2Map();
    }
    EndBattle();
}

void BattleManager::ChangeEnemyLiveFlag(bool alive) {
    if (EnemyMapObject* enemy = Enemy()) enemy->isAlive = alive;
}

void BattleManager::AddDefeatEnemyCount() {
    Locator::GetAchievementManager().AddAchieveCount(Quarn::AchievementManager::DefeatEnemy, 1);
}

void BattleManager::AddPlayerEXP() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (EnemyMapObject* enemy = Enemy(); player && enemy) player->AddEXPByEnemy(*enemy);
}

void BattleManager::StartEnemyDead(bool withAnimation, std::function<void(Engine::Object&)> onEndFade) {
    // The routine is started on the enemy, not on this manager, so the fade belongs to the object
    // that is dying.
    if (EnemyMapObject* enemy = Enemy()) enemy->StartRoutine(enemy->Dead(withAnimation, std::move(onEndFade)));
}

void BattleManager::NotifyDefeatEnemy2QuestManager() {
    if (EnemyMapObject* enemy = Enemy()) Quarn::Quest::QuestManager::NotifyDefeatEnemy(*enemy);
}

void BattleManager::DoWeaponGrowth() {
    if (EnemyMapObject* enemy = Enemy()) WeaponGrowth::OnBattleWin(Storage::GetWeaponID(), *enemy);
}

void BattleManager::NotifyDefeatEnemy() {
    EnemyMapObject* enemy = Enemy();
    if (!enemy) return;
    // In a normal win EndBattle has already run ResetParam on an enemy of this rarity, so the
    // level passed here is the one that call left.
    if (enemy->rarity == 100)
        if (PlayerManager* player = Locator::GetPlayerManager())
            DungeonMasterBattleHandler::OnPlayerWin(enemy->level, player->PlayerLevel());
    notifier_.NotifyDefeatEnemy(*enemy);
    if (GameEvent::IsOnEvent(Quarn::GameEvent::DuvevaDerovaz2020::Name))
        Quarn::GameEvent::DuvevaDerovaz2020::OnDefeatEnemy();
}

void BattleManager::EndBattle() {
    if (!battleMode_) return;
    // Cleared before the teardown, so a listener or hook that calls EndBattle again returns at
    // once, and BattleMode() already reads false for them.
    battleMode_ = false;
    lossPending_ = false;
    // No phase outlives its battle: a routine still waiting hands nothing on.
    if (BattleTurn* turn = Turn()) turn->SetPhase(BattleTurn::Phase::none);
    SwitchBattleCanvases(false);
    EnemyMapObject* enemy = Enemy();
    notifier_.NotifyEndBattle();
    // Dropped after the listeners were told, so they can still ask for the target controller.
    targetController_.reset();
    ForEachCrownAbility(enemy, [](AbstractCrownEnemyAbirity& ability) { ability.OnEndBattle(); });
    ForEachEnemyEffect(enemy, [](IEnemyEffect& effect) { effect.OnBattleEnd(); });
    if (enemy && enemy->rarity == 100) DungeonMasterBattleHandler::ResetParam(*enemy);
    if (PlayerStatusUI* status = FindPlayerStatusUI())
        status->SetStatusEffectUIYPos(PlayerStatusUI::DefaultStatusEffectYpos);
    PlayerEffectHook::NotifyBattleEnd();
    if (UIManager* ui = UIManager::Instance()) ui->OnEndBattleSetting();
    if (EnemyBattleLogic* logic = MyEnemyBattleLogic()) logic->BattleEnd();
    view_.enemyInfo("");
    if (CameraManager* cameras = CameraManager::Instance()) cameras->DestroyBattleCamera();
    if (Engine::Camera* map = restingMapCamera_.Get()) map->SetEnabled(true);
    // Emptied so that a later battle's end does not switch on a camera this battle had put to
    // rest.
    restingMapCamera_ = {};
    if (Engine::Light* light = gEnemyLight.Get()) Engine::Object::Destroy(*light);
    gEnemyLight = {};
    if (motion_) motion_->Forget();
    ShowPlayerModel(true);
    if (PlayerManager* player = Locator::GetPlayerManager()) {
        player->UpdateIntStatusRecords();
        RecoverPlayerStun();
        if (PlayerStatusUI* status = FindPlayerStatusUI()) status->UpdateStunUI();
    }
    if (enemy) {
        // The later of the expiry saved at the start and the grace time wins. At time 1000, a
        // saved 1050 becomes 1120, while a saved 5000 stays 5000. The sum and the comparison are
        // done in 64 bits and narrowed afterwards.
        const std::int64_t later =
            std::max<std::int64_t>(enemyExpireTimeBuff_, Engine::Clock::UnixTime() + kExpiryGraceAfterBattle);
        enemy->expireTime = static_cast<std::int32_t>(later);
    }
    DamageCalc::UpdatePlayerResist();
    // A scene without music of its own keeps what plays: the battle is over either way.
    try {
        Locator::GetSpeaker().PlayBGM(ContextBGM::GetBGMPath(true), true, true, 0.05f);
    } catch (const std::logic_error& e) {
        // Catching the error here lets the ring step below still run.
        Engine::Log::Warning("no music for this place after the battle: {}", e.what());
    }
    if (!IsFieldBattle()) SetAccessRingVisibility(true);
}

#include "battle/BattleManager.h"

#include <climits>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/sound/ContextBGM.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/damage/DamageCalc.h"
#include "battle/effects/EnemyEffectInterfaces.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/presentation/CameraManager.h"
#include "battle/rules/CrownEnemyAbility.h"
#include "dialogs/GameLog.h"
#include "field/FieldManager.h"
#include "field/FieldPlayer.h"
#include "field/objects/FieldDungeonCrystal.h"
#include "items/Item.h"
#include "items/Storage.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "items/weapons/WeaponGrowth.h"
#include "online/AchievementManager.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/model/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/TextFormat.h"
#include "platform/tween/Tween.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityManager.h"
#include "player/activity/PlayerActivityState.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/heal/HealHPService.h"
#include "player/resistance/PlayerAttributeResistance.h"
#include "player/skills/ISkillManager.h"
#include "player/skills/SkillClasses.h"
#include "story/GameEvent.h"
#include "story/events/DuvevaDerovaz2020.h"
#include "story/quests/QuestManager.h"
#include "ui/BattleUI.h"
#include "ui/GameOverUI.h"
#include "ui/UIManager.h"
#include "ui/hud/MapCanvas.h"
#include "ui/hud/PlayerStatusUI.h"
#include "ui/itemlist/GeneralItemListUI.h"
#include "worldmap/avatar/DonutAccessRangeMarker.h"

using namespace Quarn::Battle;

namespace {

constexpr std::int32_t kFrozenExpiry = INT32_MAX;
constexpr std::int64_t kExpiryGraceAfterBattle = 120;

// Component lists are copied first, so that an effect that removes itself does not disturb the walk.
template <class F>
void ForEachEnemyEffect(EnemyMapObject* enemy, F&& f) {
    if (!enemy) return;
    for (IEnemyEffect* effect : enemy->Owner().GetComponents<IEnemyEffect>()) f(*effect);
}

template <class F>
void ForEachCrownAbility(EnemyMapObject* enemy, F&& f) {
    if (!enemy) return;
    for (AbstractCrownEnemyAbirity* ability : enemy->Owner().GetComponents<AbstractCrownEnemyAbirity>()) f(*ability);
}

// The player's own model is hidden while the battle camera looks out of the player's eyes.
void ShowPlayerModel(bool shown) {
    Engine::Object* knight = Engine::World::Get().Find("Knight");
    if (!knight)
        if (PlayerManager* player = Locator::GetPlayerManager()) knight = player->ModelTransform();
    if (!knight) return;
    for (auto* mesh : knight->GetComponentsInChildren<Engine::MeshRenderer>(true)) mesh->SetEnabled(shown);
}

// Shows the battle canvas and hides the map's panel and the floating labels, or the reverse.
void SwitchBattleCanvases(bool battle) {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (Engine::Object* canvas = ui->BattleCanvas()) canvas->SetActive(battle);
    if (Engine::Object* map = ui->MapCanvas()) map->SetActive(!battle);
    if (Engine::Object* labels = ui->EntityHUDCanvas()) labels->SetActive(!battle);
    GameLog::SetLogUIYPos(battle ? -180.0f : -50.0f);
}

BattleUI* FindBattleUI() {
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->BattleCanvas() : nullptr;
    return canvas ? canvas->GetComponent<BattleUI>() : nullptr;
}

PlayerStatusUI* FindPlayerStatusUI() {
    UIManager* ui = UIManager::Instance();
    Engine::Object* canvas = ui ? ui->PlayerStatusCanvas() : nullptr;
    return canvas ? canvas->GetComponent<PlayerStatusUI>() : nullptr;
}

// The player's reach ring and the rings of the enemies around: hidden for a battle, then back where they notice.
void SetAccessRingVisibility(bool shown) {
    auto* ring = Engine::World::Get().FindObjectOfType<DonutAccessRangeMarker>();
    if (!ring) {
        Engine::Log::Error("playerのアクセスリングコンポネント取得失敗");
        return;
    }
    ring->SetVisible(shown);
    for (EnemyMapObject* enemy : Engine::World::Get().FindObjectsOfType<EnemyMapObject>()) {
        if (shown)
            enemy->ShowRingIfNotice();
        else
            enemy->ShowRing(false);
    }
}

std::int32_t ClockSeed() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Engine::Clock::FrameCount()) +
                                     static_cast<std::uint32_t>(Engine::Clock::UnixTime()));
}

}  // namespace

BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

// ---- state read by the rest of the battle ----

EnemyBattleLogic* BattleManager::MyEnemyBattleLogic() const {
    EnemyMapObject* enemy = Enemy();
    return enemy ? enemy->Owner().GetComponent<EnemyBattleLogic>() : nullptr;
}

bool BattleManager::IsPlayerTurn() const {
    if (BattleTurn* turn = Turn()) return turn->IsPlayerTurn();
    return true;
}

bool BattleManager::CanPlayerOperation() const {
    if (BattleTurn* turn = Turn()) return battleMode_ && turn->CanPlayerOperation();
    // A battle set up by hand, without turns, takes every command.
    return true;
}

void BattleManager::SetPhase(BattleTurn::Phase phase) {
    phase_ = phase;
    if (BattleTurn* turn = Turn()) turn->SetPhase(phase);
}

BattleTurn::Phase BattleManager::Phase() const {
    if (BattleTurn* turn = Turn()) return turn->CurrentPhase();
    return phase_;
}

void BattleManager::RunPlayerMove(std::unique_ptr<Move::AbstractAttackMove> move) {
    playerMove_ = std::move(move);
    // Without a turn machine (a battle set up by hand) the move is only kept.
    if (Turn() && playerMove_) StartRoutine(RunGuarded(*playerMove_));
}

Engine::Routine BattleManager::RunGuarded(Move::AbstractAttackMove& move) {
    bool failed = false;
    try {
        co_await move.Run();
    } catch (const std::exception& e) {
        Engine::Log::Error("the player's move failed: {}", e.what());
        failed = true;
    }
    // A move that broke off still hands the turn on, so that no battle hangs.
    if (failed && battleMode_ && IsPlayerTurn() && Phase() == BattleTurn::Phase::action)
        SetPhase(BattleTurn::Phase::end);
}

// ---- damage and stun ----

FinalDamage BattleManager::PlayerDamageRecord(int damage, const AttributeMap* attributes) {
    FinalDamage record(FinalDamage::TargetEntity::Ally, G::AttributeType::normal, damage);
    if (damage >= 0) {
        if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook()) {
            static const AttributeMap kNone;
            for (auto* buff : hook->MySceneObject().GetComponents<Quarn::PlayerEffect::ITakeDamageBuff>())
                damage = buff->Calc(damage, attributes ? *attributes : kNone);
        }
        const auto coeff = PlayerAttributeResistance::CalcAttrCoeff2Player(attributes);
        record.MyAttributeType = coeff.attributeType;
        damage = static_cast<int>(static_cast<float>(damage) * coeff.coeff);
    }
    record.Damage = damage;
    return record;
}

void BattleManager::Damage2Player(int damage, const AttributeMap& attributes) {
    const FinalDamage record = PlayerDamageRecord(damage, &attributes);
    if (PlayerManager* player = Locator::GetPlayerManager()) player->SetHP(player->HP() - record.Damage);
    view_.playerDamage(record);
}

void BattleManager::Damage2Player(int damage) {
    const FinalDamage record = PlayerDamageRecord(damage, nullptr);
    if (PlayerManager* player = Locator::GetPlayerManager()) player->SetHP(player->HP() - record.Damage);
    view_.playerDamage(record);
}

void BattleManager::Stun2Player(int stunDamage) {
    stunController_.Stun2Player(*this, stunDamage);
}

bool BattleManager::Stun2Enemy(int stunDamage) {
    return stunController_.Stun2Enemy(*this, stunDamage, targetController_.get());
}

// ---- targets and the enemy information ----

void BattleManager::SetTargetController(std::unique_ptr<AttackTargetController> controller) {
    targetController_ = std::move(controller);
    if (targetController_)
        view_.targetLabel(Utility::Translate("Battle/current_target", true) + "\n" +
                          targetController_->CurrentTarget().TranslatedName());
}

void BattleManager::SetAbstractExtraBattleRule(AbstractExtraBattleRule::RuleType ruleType) {
    extraBattleRule_ = BattleRuleGenerator::Genenrate(ruleType, *this);
}

void BattleManager::UpdateEnemyHP2UI() {
    if (EnemyMapObject* enemy = Enemy()) view_.enemyHP(enemy->hp, enemy->maxHP);
}

void BattleManager::AddOpenAttributeName(const std::string& bestAttributeTypeName) {
    if (targetController_) {
        targetController_->CurrentTarget().AddOpendAttributeName(bestAttributeTypeName);
        return;
    }
    if (EnemyMapObject* enemy = Enemy()) enemy->AddOpendAttributeName(bestAttributeTypeName);
}

void BattleManager::OpenAllAttributeNames() {
    if (targetController_)
        targetController_->CurrentTarget().OpenAllAttributeNames();
    else if (EnemyMapObject* enemy = Enemy())
        enemy->OpenAllAttributeNames();
}

std::string BattleManager::EnemyBattleInfo() const {
    std::string text;
    if (targetController_) {
        text = targetController_->CurrentTarget().GetOpenedAttributeInfo();
    } else if (EnemyMapObject* enemy = Enemy()) {
        text = enemy->GetOpenedAttributeInfo();
    }
    text += "\n";
    if (EnemyMapObject* enemy = Enemy()) text += enemy->GetEffectInfo();
    return text;
}

void BattleManager::UpdateOpenEnemyBattleInfo() {
    view_.enemyInfo(EnemyBattleInfo());
}

int BattleManager::GetEnemyDefenceCoeff(const std::string& attribute) const {
    if (targetController_) return targetController_->GetPartDefenceCoeff(attribute);
    if (EnemyBattleLogic* logic = MyEnemyBattleLogic()) return logic->GetEnemyDefenceCoeff(attribute);
    return 100;
}

AttributeTable BattleManager::GetTargetAttribute() const {
    if (targetController_) return targetController_->CurrentTarget().AttributeInfo();
    if (EnemyMapObject* enemy = Enemy()) return enemy->attributeCoeff;
    return {};
}

void BattleManager::RefreshEquippedWeapon() {
    equippedWeapon_ = {};
    equippedWeapon_.ID = Storage::GetWeaponID();
    if (equippedWeapon_.ID < 0) {
        equippedWeapon_.ID = -1;
        return;
    }
    equippedWeapon_.WeaponInfo = WeaponUtility::GetWeaponInfo(equippedWeapon_.ID);
}

void BattleManager::CheckBestWeaponAndEnemyCoeff() {
    if (!equippedWeapon_.IsEquipped() || !equippedWeapon_.WeaponInfo) return;
    Quarn::Skill::ISkillManager* skills = Locator::GetSkillManager();
    const int elementMaster =
        skills ? skills->GetSkillLevel(Quarn::Skill::AbstractSkill::SkillType::element_master) : 0;
    const bool isWand = equippedWeapon_.WeaponInfo->weaponType == G::WeaponType::wand;
    // The stored order of the weapon's attributes decides a tie.
    const auto dict =
        nlohmann::ordered_json::parse(Quarn::Item::Item::GetOwnItemInfoByID(equippedWeapon_.ID).json, nullptr, false);
    if (!dict.is_object() || !dict.contains("attribute_list") || !dict["attribute_list"].is_array()) return;
    float best = 0.0f;
    for (const auto& entry : dict["attribute_list"]) {
        if (!entry.is_string()) continue;
        const std::string name = entry.get<std::string>();
        const auto type = Engine::ParseEnum<G::AttributeType>(name);
        int value = 0;
        if (dict.contains(name)) {
            const auto& stored = dict[name];
            if (stored.is_number_integer()) value = stored.get<int>();
            if (stored.is_string()) value = std::atoi(stored.get<std::string>().c_str());
        }
        if (isWand && type && WeaponUtility::IsElementAttribute(*type)) value += 3 * elementMaster;
        float candidate = static_cast<float>(value) * static_cast<float>(GetEnemyDefenceCoeff(name));
        candidate *= 0.0001f;
        if (candidate > best) {
            best = candidate;
            bestAttributeTypeName_ = name;
        }
    }
}

// ---- presentation seams ----

void BattleManager::PlayPlayerAttackEffect() {
    normalAttackEffect_.PlayAttackEffect();
}

void BattleManager::ShowDamage2Enemy(const FinalDamage& finalDamage, Engine::Object* enemyTrans) {
    view_.popUp(finalDamage.ToEnemyText(), BattleView::Colour{255, 255, 255, 255}, enemyTrans);
}

void BattleManager::ShakeBattleCamera() {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->ShakeBattleCamera();
}

// ---- the turns ----

void BattleManager::OnPlayerTurnStart() {
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnPlayerTurnStart(); });
    UpdateOpenEnemyBattleInfo();
    isPlayerGuard_ = false;
    SetPhase(BattleTurn::Phase::think);
}

Engine::Routine BattleManager::PlayerTurnEnd() {
    if (EnemyMapObject* enemy = Enemy()) {
        std::vector<Engine::Handle<AbstractCrownEnemyAbirity>> abilities;
        for (auto* ability : enemy->Owner().GetComponents<AbstractCrownEnemyAbirity>()) abilities.emplace_back(ability);
        for (auto& ability : abilities)
            if (ability.Get()) co_await ability.Get()->OnEndPlayerTurn();
    }
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnPlayerTurnEnd(); });
    PlayerEffectHook::NotifyPlayerTurnEnd();
    EnemyMapObject* enemy = Enemy();
    if (!enemy || enemy->hp <= 0)
        WinPlayer();
    else if (BattleTurn* turn = Turn())
        turn->StepEntity(true);
    UpdateOpenEnemyBattleInfo();
}

void BattleManager::OnEnemyTurnStart() {
    ++EnemyTurnCount;
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnEnemyTurnStart(); });
    UpdateOpenEnemyBattleInfo();
    if (EnemyBattleLogic* logic = MyEnemyBattleLogic()) logic->StartTurn();
}

Engine::Routine BattleManager::EnemyThink() {
    co_await Engine::Seconds(EnemyAttackWait);
    SetPhase(BattleTurn::Phase::action);
    EnemyBattleLogic* logic = MyEnemyBattleLogic();
    bool failed = !logic;
    if (logic) {
        try {
            co_await logic->DoAttack();
        } catch (const std::exception& e) {
            Engine::Log::Error("the enemy's turn failed: {}", e.what());
            failed = true;
        }
    }
    // An enemy without a behaviour, or whose move broke off, still ends its turn, so that no battle hangs.
    if (failed && battleMode_ && !IsPlayerTurn() && Phase() == BattleTurn::Phase::action)
        SetPhase(BattleTurn::Phase::end);
}

void BattleManager::OnEnemyTurnEnd() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (player && player->HP() < 1) {
        LosePlayer();
        return;
    }
    ForEachEnemyEffect(Enemy(), [](IEnemyEffect& effect) { effect.OnEnemyTurnEnd(); });
    UpdateOpenEnemyBattleInfo();
    BattleTurn* turn = Turn();
    if (!turn) return;
    turn->StepEntity(true);
    if (Quarn::Battle::PlayerEntity::IsStun() || Quarn::Battle::PlayerEntity::IsFrozen())
        turn->StartRoutine(stunController_.StunAction(*this));
}

// ---- the player's commands ----

void BattleManager::Attack2EnemyButton() {
    if (!CanPlayerOperation()) return;
    if (!equippedWeapon_.IsEquipped()) {
        Utility::TransToast("etc/need_equip_weapon");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    isFirstAction_ = false;
    RunPlayerMove(std::make_unique<Move::NormalAttack>(*this));
}

Engine::Routine BattleManager::Guard() {
    isPlayerGuard_ = true;
    co_await Engine::Seconds(GuardWait);
    SetPhase(BattleTurn::Phase::end);
}

void BattleManager::GuardButton() {
    if (!CanPlayerOperation()) return;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::GuardSE, 1.0f);
    SetPhase(BattleTurn::Phase::action);
    if (BattleTurn* turn = Turn()) turn->StartRoutine(Guard());
}

void BattleManager::OnSkillButtonInBattle() {
    if (!CanPlayerOperation()) return;
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (hook && hook->HasEffect<SealSkillEffect>()) {
        Utility::TransToast("etc/your_skills_are_sealed");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    if (!equippedWeapon_.IsEquipped()) {
        Utility::TransToast("etc/need_equip_weapon");
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE1, 0.4f);
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->OnSkillButton();
}

void BattleManager::OnItemButton() {
    if (!CanPlayerOperation()) return;
    // The inventory lists only what a battle may use while the battle runs.
    if (UIManager* ui = UIManager::Instance()) ui->OnInventoryButton(true);
}

void BattleManager::TargetButtonAction() {
    if (!CanPlayerOperation() || !targetController_) return;
    targetController_->ChangeTarget();
    view_.targetLabel(Utility::Translate("Battle/current_target", true) + "\n" +
                      targetController_->CurrentTarget().TranslatedName());
    UpdateOpenEnemyBattleInfo();
    CheckBestWeaponAndEnemyCoeff();
    damageCalc_.UpdateTargetAttribute(*this);
    damageCalc_.CheckBestWeaponAndEnemyCoeff(equippedWeapon_.WeaponInfo);
}

void BattleManager::OnEscapeButton() {
    if (!CanPlayerOperation()) return;
    PlayerManager* player = Locator::GetPlayerManager();
    EnemyMapObject* enemy = Enemy();
    if (!player || !enemy) return;
    if (playerEscape_.DoEscape(player->PlayerLevel(), enemy->level, enemy->rarity))
        Escape();
    else
        OnEscapeFailed();
}

void BattleManager::AddEscapeRateCorrect(int num) {
    playerEscape_.AddEscapeRateCorrect(num);
    PlayerManager* player = Locator::GetPlayerManager();
    if (EnemyMapObject* enemy = Enemy(); player && enemy)
        playerEscape_.UpdateEscapeRateUI(player->PlayerLevel(), enemy->level, enemy->rarity);
}

void BattleManager::OnEscapeFailed() {
    PlayerManager* player = Locator::GetPlayerManager();
    if (EnemyMapObject* enemy = Enemy(); player && enemy)
        playerEscape_.UpdateEscapeRateUI(player->PlayerLevel(), enemy->level, enemy->rarity);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
    Utility::TransToast("etc/fail_escape");
    SetPhase(BattleTurn::Phase::end);
}

void BattleManager::OnChangeWeaponButton() {
    RefreshEquippedWeapon();
    CheckBestWeaponAndEnemyCoeff();
    damageCalc_.CheckBestWeaponAndEnemyCoeff(equippedWeapon_.WeaponInfo);
    equippedWeapon_.CalcCorrectedAttack();
    SetPhase(BattleTurn::Phase::end);
}

// ---- start, outcomes and end ----

bool BattleManager::TryStartBattle(bool generalFieldMode) {
    RefreshEquippedWeapon();
    if (!equippedWeapon_.IsEquipped()) {
        Utility::TransToast("etc/cannot_battle_without_weapon");
        if (!Flag::Check(Engine::EnumName(PlayerActivityManager::Tutorial::equip_weapon))) {
            if (PlayerActivityManager* tutorials = PlayerActivityManager::Instance())
                tutorials->TryTutorial(PlayerActivityManager::Tutorial::equip_weapon, "equip");
            return false;
        }
    }
    if (PlayerActivityState::IsGettingItem()) return false;
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player || !Enemy()) return false;
    if (player->HP() <= 0) {
        Locator::GetSpeaker().PlaySound(SpeakerPaths::ngSE2, 0.4f);
        Utility::TransToast("etc/need_hp_for_battle");
        return false;
    }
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
    preBattlePlayerStatusHolder_->SetBadState4Cheat(*player);

    if (BattleUI* bar = FindBattleUI()) bar->InitBattleUI(*this);
    extraBattleRule_.reset();
    targetController_.reset();
    OnStartBattleNotify.Notify();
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
    enemyStun_ = enemyMaxStun_ = logic ? logic->GetMaxStun() : EnemyBattleLogic::BaseMaxEnemyStun;
    motion_ =
        std::make_unique<EnemyBattleMotionController>(enemy->Owner().GetComponentInChildren<Engine::Animator>(true));
    view_.enemyStun(enemyStun_, enemyMaxStun_);
    std::string caption = EnemyMapObject::GenEnemyHUDText(enemy->enemyName, enemy->rarity, enemy->level,
                                                          logic ? logic->GetAbilityNamePrefix() : "", false, true);
    if (enemy->rarity == 100) {
        caption += "\n";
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
        playerModel->LookAt({at.x, playerModel->Position().y, at.z});
    }
    player->AddHunger(-defaultBattleHungerCost);
    enemyExpireTimeBuff_ = enemy->expireTime;
    enemy->expireTime = kFrozenExpiry;
    ContextBGM::Play();
    if (logic) logic->StartBattle();

    CheckBestWeaponAndEnemyCoeff();
    damageCalc_.UpdateTargetAttribute(*this);
    damageCalc_.CheckBestWeaponAndEnemyCoeff(equippedWeapon_.WeaponInfo);
    equippedWeapon_.CalcCorrectedAttack();
    ForEachCrownAbility(enemy, [](AbstractCrownEnemyAbirity& ability) { ability.OnStartBattle(); });
    playerEscape_ = PlayerEscape();
    playerEscape_.UpdateEscapeRateUI(player->PlayerLevel(), enemy->level, enemy->rarity);
    notifier_.NotifyStartBattle();
    Engine::Random::Global().InitState(ClockSeed());

    for (BattleTurn* old : Owner().GetComponents<BattleTurn>()) Engine::Object::DestroyImmediate(*old);
    BattleTurn& turn = Owner().AddComponent<BattleTurn>();
    battleTurn_ = Engine::Handle<BattleTurn>(&turn);
    turn.Init(*this);
    turn.RegisterEntities2Turn(*enemy);
    SetPhase(BattleTurn::Phase::start);
    view_.targetButtonShown(targetController_ != nullptr);
}

int BattleManager::DungeonCrystalCount() const {
    return Quarn::Field::FieldDungeonCrystal::CountStanding();
}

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
    continuePrice_ = Quarn::GameContinue::GetFinalContinueRSCostOnLoseBattle(this);
    lossPending_ = true;
    EnemyBattleLogic* logic = MyEnemyBattleLogic();
    const std::string caption =
        enemy ? EnemyMapObject::GenEnemyHUDText(enemy->enemyName, enemy->rarity, enemy->level,
                                                logic ? logic->GetAbilityNamePrefix() : "", false, false)
              : std::string();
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
    window->SetSubtitle(
        Quarn::UI::GameOverUI::GenTranslatedBattleSubtitle(name == std::string::npos ? caption : caption.substr(name)));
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

void BattleManager::GiveUpButton() {
    if (!lossPending_ || !battleMode_) return;
    lossPending_ = false;
    LostRandomItems();
    if (PlayerManager* player = Locator::GetPlayerManager()) {
        player->SetHP(0);
        player->AddHunger(-kGiveUpHungerCost);
    }
    Escape();
    // A give-up in a dungeon throws the player out, the carried items dropped, to the house.
    if (auto* field = Locator::GetFieldManager(); field && field->IsDungeon())
        Quarn::Field::FieldManager::EscapeFromDungeon();
}

void BattleManager::ContinueButton() {
    if (!lossPending_ || !battleMode_) return;
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player || player->RareStone() < continuePrice_) return;
    lossPending_ = false;
    Locator::GetSpeaker().PlaySound(SpeakerPaths::MagickItemSE1, 0.4f);
    Quarn::Player::HealHPService(player->MaxHP()).HealPlayerIgnoreBuff(*player);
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
    if (EnemyMapObject* enemy = Enemy()) enemy->StartRoutine(enemy->Dead(withAnimation, std::move(onEndFade)));
}

void BattleManager::SetBattleCamera(Engine::Camera* camera) {
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetBattleCamera(camera);
    if (!camera) return;
    if (Engine::Object* map = Engine::World::Get().Find("Main Camera"))
        if (auto* eye = map->GetComponent<Engine::Camera>(); eye && eye != camera && eye->Enabled()) {
            eye->SetEnabled(false);
            restingMapCamera_ = Engine::Handle<Engine::Camera>(eye);
        }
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
    if (enemy->rarity == 100)
        if (PlayerManager* player = Locator::GetPlayerManager())
            DungeonMasterBattleHandler::OnPlayerWin(enemy->level, player->PlayerLevel());
    notifier_.NotifyDefeatEnemy(*enemy);
    if (GameEvent::IsOnEvent(Quarn::GameEvent::DuvevaDerovaz2020::Name))
        Quarn::GameEvent::DuvevaDerovaz2020::OnDefeatEnemy();
}

void BattleManager::EndBattle() {
    if (!battleMode_) return;
    battleMode_ = false;
    lossPending_ = false;
    // No phase outlives its battle: a routine still waiting hands nothing on.
    if (BattleTurn* turn = Turn()) turn->SetPhase(BattleTurn::Phase::none);
    SwitchBattleCanvases(false);
    EnemyMapObject* enemy = Enemy();
    notifier_.NotifyEndBattle();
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
        const std::int64_t later =
            std::max<std::int64_t>(enemyExpireTimeBuff_, Engine::Clock::UnixTime() + kExpiryGraceAfterBattle);
        enemy->expireTime = static_cast<std::int32_t>(later);
    }
    DamageCalc::UpdatePlayerResist();
    // A scene without music of its own keeps what plays: the battle is over either way.
    try {
        Locator::GetSpeaker().PlayBGM(ContextBGM::GetBGMPath(true), true, true, 0.05f);
    } catch (const std::logic_error& e) {
        Engine::Log::Warning("no music for this place after the battle: {}", e.what());
    }
    if (!IsFieldBattle()) SetAccessRingVisibility(true);
}

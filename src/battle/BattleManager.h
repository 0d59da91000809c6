#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/config/AttributeValues.h"
#include "app/config/G.h"
#include "app/registry/Locator.h"
#include "battle/BattleEventNotifier.h"
#include "battle/BattleTurn.h"
#include "battle/BattleView.h"
#include "battle/EquippedWeapon.h"
#include "battle/PreBattlePlayerStatusHolder.h"
#include "battle/damage/PlayerAttackDamageCalc.h"
#include "battle/damage/TargetPart.h"
#include "battle/enemies/EnemyBattleMotionController.h"
#include "battle/escape/PlayerEscape.h"
#include "battle/moves/AbstractAttackMove.h"
#include "battle/presentation/NormalAttackEffect.h"
#include "battle/rules/ExtraBattleRule.h"
#include "battle/turns/BattleStunController.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "worldmap/EnemyMapObject.h"

class EnemyBattleLogic;

// Runs one turn-based battle at a time between the player and one enemy, inside the scene it lives in. It keeps
// the state the moves, the enemy behaviours and the effects read, and hands the turns on; the formulas live with
// the damage, stun and rule pieces it calls.
class BattleManager : public Engine::Component {
  public:
    using AttributeMap = AttributeValues;

    static constexpr double EnemyAttackWait = 0.5;
    static constexpr int defaultBattleHungerCost = 20;
    static constexpr float PlayerGuardRate = 0.33f;
    static constexpr double GuardWait = 0.7;
    // Raised at every enemy turn start; 0 at set-up.
    static inline int EnemyTurnCount = 0;
    static constexpr int kGiveUpHungerCost = 200;
    // The light the map enemy adds for the close-up; it goes when the battle ends.
    static inline Engine::Handle<Engine::Light> gEnemyLight;

    BattleManager();
    ~BattleManager() override;

    // The battle's start check: refuses without HP, while items are being taken, or without a weapon until its
    // tutorial has been seen. The caller sets the enemy first.
    bool TryStartBattle(bool generalFieldMode);
    void EndBattle();
    void WinPlayer();
    void LosePlayer();
    void Escape();

    // A battle inside a field rather than on the world map.
    static bool IsFieldBattle() { return Locator::GetFieldManager() != nullptr; }
    // True while a battle runs.
    bool BattleMode() const { return battleMode_; }
    // The player's think phase: the only time a command is taken.
    bool CanPlayerOperation() const;
    bool IsPlayerTurn() const;
    // The enemy of the running battle; nothing outside a battle or once it has gone.
    EnemyMapObject* Enemy() const { return enemy_.Get(); }
    EnemyBattleLogic* MyEnemyBattleLogic() const;

    // Damage to the player from an enemy blow, a crown fire or an effect; a negative amount heals. The player's
    // take-damage effects and resistances apply to damage of 0 or more.
    void Damage2Player(int damage, const AttributeMap& attributes);
    void Damage2Player(int damage);
    // The record of a blow on the player, from the effects' damage and the resistance factor.
    static Quarn::Battle::FinalDamage PlayerDamageRecord(int damage, const AttributeMap* attributes);

    // Runs the phase's handler at once; it may set the next phase itself.
    void SetPhase(BattleTurn::Phase phase);
    BattleTurn::Phase Phase() const;
    // Set when a battle's flags are made ready; the first normal attack or surprise attack clears it.
    bool IsFirstAction() const { return isFirstAction_; }
    void SetIsFirstAction(bool value) { isFirstAction_ = value; }
    bool IsPlayerGuard() const { return isPlayerGuard_; }
    bool IsAntiStunGem() const { return isAntiStunGem_; }

    // Runs the move through the attack pipeline in the running battle; the move is kept until the next one.
    void RunPlayerMove(std::unique_ptr<Quarn::Battle::Move::AbstractAttackMove> move);
    Quarn::Battle::Move::AbstractAttackMove* PlayerMove() const { return playerMove_.get(); }

    // The command bar's buttons.
    void Attack2EnemyButton();
    void GuardButton();
    void OnSkillButtonInBattle();
    void OnItemButton();
    void TargetButtonAction();
    void OnEscapeButton();
    // The two endings of a lost battle, chosen on the game-over window; each is taken once per loss.
    void GiveUpButton();
    void ContinueButton();
    // A loss waits for the player's choice.
    bool IsLossPending() const { return lossPending_; }
    int ContinuePrice() const { return continuePrice_; }
    // After a weapon was equipped in the item window: the weapon's figures again, and the turn ends.
    void OnChangeWeaponButton();

    void Stun2Player(int stunDamage);
    bool Stun2Enemy(int stunDamage);
    int EnemyStun() const { return enemyStun_; }
    int EnemyMaxStun() const { return enemyMaxStun_; }
    void SetEnemyStun(int value) { enemyStun_ = value; }

    void SetTargetController(std::unique_ptr<Quarn::Battle::AttackTargetController> controller);
    Quarn::Battle::AttackTargetController* MyAttackTargetController() const { return targetController_.get(); }
    void SetAbstractExtraBattleRule(Quarn::Battle::AbstractExtraBattleRule::RuleType ruleType);
    Quarn::Battle::AbstractExtraBattleRule* ExtraBattleRule() const { return extraBattleRule_.get(); }

    void UpdateEnemyHP2UI();
    // Reveals attribute names on the current target part, or on the enemy without parts.
    void AddOpenAttributeName(const std::string& bestAttributeTypeName);
    virtual void OpenAllAttributeNames();
    // The revealed attributes, a line break and the enemy's effects.
    virtual void UpdateOpenEnemyBattleInfo();
    std::string EnemyBattleInfo() const;
    int GetEnemyDefenceCoeff(const std::string& attribute) const;
    Quarn::Battle::AttributeTable GetTargetAttribute() const;
    // The hit effect's attribute: the weapon's attribute names in order, the strictly best against the target.
    void CheckBestWeaponAndEnemyCoeff();
    const std::string& BestAttributeTypeName() const { return bestAttributeTypeName_; }
    void UpdateWeaponAttack() { equippedWeapon_.CalcCorrectedAttack(); }
    void RefreshEquippedWeapon();

    // The steps of a win, for the rules that compose their own.
    void ChangeEnemyLiveFlag(bool alive);
    void AddDefeatEnemyCount();
    void AddPlayerEXP();
    void NotifyDefeatEnemy2QuestManager();
    void DoWeaponGrowth();
    void NotifyDefeatEnemy();
    void StartEnemyDead(bool withAnimation, std::function<void(Engine::Object&)> onEndFade = {});

    // The escape of this battle; items add to its rate.
    Quarn::Battle::PlayerEscape& Escaper() { return playerEscape_; }
    void AddEscapeRateCorrect(int num);
    void OnNormalEscape(bool playSE);
    void OnEscapeFailed();
    void OnNormalPlayerLose();
    void LostRandomItems();

    // The close-up camera the map enemy made; the map's own camera rests while it looks.
    void SetBattleCamera(Engine::Camera* camera);

    // The hit's burst and sound by the best attribute (the burst templates are fields of AttackEffect()).
    void PlayPlayerAttackEffect();
    Quarn::Battle::NormalAttackEffect& AttackEffect() { return normalAttackEffect_; }
    void ShowDamage2Enemy(const Quarn::Battle::FinalDamage& finalDamage, Engine::Object* enemyTrans);
    void ShakeBattleCamera();

    // The turn handlers (called by the turn machine).
    void OnPlayerTurnStart();
    Engine::Routine PlayerTurnEnd();
    void OnEnemyTurnStart();
    Engine::Routine EnemyThink();
    void OnEnemyTurnEnd();

    Quarn::Battle::EquippedWeapon& EquippedWeapon() { return equippedWeapon_; }
    Quarn::Battle::PlayerAttackDamageCalc& DamageCalc() { return damageCalc_; }
    Quarn::Battle::BattleEventNotifier& MyBattleEventNotifier() { return notifier_; }
    Quarn::Battle::BattleView& View() { return view_; }
    Quarn::Battle::BattleStunController& StunController() { return stunController_; }
    Quarn::Battle::EnemyBattleMotionController* MyEnemyBattleMotionController() const { return motion_.get(); }
    BattleTurn* Turn() const { return battleTurn_.Get(); }
    // Told early in every set-up, before the enemy is scaled or the turns begin.
    Quarn::Battle::BattleEventNotifier::Event<> OnStartBattleNotify;
    // The player's HP and WP when the battle started.
    const std::optional<Quarn::Battle::PreBattlePlayerStatusHolder>& PreBattleStatus() const {
        return preBattlePlayerStatusHolder_;
    }
    // Ready for a new battle: no enemy turn yet, the first action still to come, fortitude armed again.
    void InitBattleFlags();
    // The player's stun gauge full again.
    static void RecoverPlayerStun();

    // Set by the battle's start and end; tests set up a battle by hand with them.
    void SetBattleMode(bool battleMode) { battleMode_ = battleMode; }
    void SetEnemy(EnemyMapObject* enemy) { enemy_ = Engine::Handle<EnemyMapObject>(enemy); }
    void SetIsPlayerGuard(bool value) { isPlayerGuard_ = value; }

  protected:
    void Awake() override { Locator::ProvideBattleManager(this); }

  private:
    void OnStartBattle(bool generalFieldMode);
    Engine::Routine Guard();
    Engine::Routine RunGuarded(std::shared_ptr<Quarn::Battle::Move::AbstractAttackMove> move);
    void NormalWin();
    void NormalLose();
    int DungeonCrystalCount() const;

    bool battleMode_ = false;
    bool isFirstAction_ = true;
    bool isPlayerGuard_ = false;
    bool isAntiStunGem_ = false;
    bool lossPending_ = false;
    int continuePrice_ = 0;
    BattleTurn::Phase phase_ = BattleTurn::Phase::none;
    int enemyStun_ = 0;
    int enemyMaxStun_ = 0;
    std::int32_t enemyExpireTimeBuff_ = -1;
    std::string bestAttributeTypeName_;
    std::optional<Quarn::Battle::PreBattlePlayerStatusHolder> preBattlePlayerStatusHolder_;
    // Shared with the routine that runs it, so that a move replaced mid-run lives until its routine ends.
    std::shared_ptr<Quarn::Battle::Move::AbstractAttackMove> playerMove_;
    std::unique_ptr<Quarn::Battle::AttackTargetController> targetController_;
    std::unique_ptr<Quarn::Battle::AbstractExtraBattleRule> extraBattleRule_;
    std::unique_ptr<Quarn::Battle::EnemyBattleMotionController> motion_;
    Quarn::Battle::PlayerEscape playerEscape_;
    Quarn::Battle::EquippedWeapon equippedWeapon_;
    Quarn::Battle::PlayerAttackDamageCalc damageCalc_;
    Quarn::Battle::BattleEventNotifier notifier_;
    Quarn::Battle::BattleView view_;
    Quarn::Battle::BattleStunController stunController_;
    Quarn::Battle::NormalAttackEffect normalAttackEffect_{*this};
    Engine::Handle<EnemyMapObject> enemy_;
    Engine::Handle<BattleTurn> battleTurn_;
    Engine::Handle<Engine::Camera> restingMapCamera_;
};

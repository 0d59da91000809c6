/*
 * Keeps the player's status in memory, mirrors it to the status database and tells listeners when
 * it changes. Values are loaded together on first need; the setters of HP, WP and fullness only
 * clamp in memory, while their Add counterparts also save and signal. The maxima are not stored
 * but derived from the level, which the experience object supplies, and from buffs collected from
 * the active effects. Effects therefore have to be in place before the status is loaded. Reach
 * checks and the lookup of the avatar in the scene live here too.
 */
#include "player/PlayerManager.h"

#include <algorithm>
#include <climits>

#include "app/config/G.h"
#include "app/db/DBHelper.h"
#include "app/db/DBTransaction.h"
#include "app/registry/Locator.h"
#include "app/status/RepositoryLocator.h"
#include "app/util/Utility.h"
#include "field/FieldPlayer.h"
#include "items/Storage.h"
#include "items/artifacts/NoisyBird.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/SaturatingAdd.h"
#include "player/activity/PlayerActivityState.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/PlayerEffectBuffs.h"
#include "player/effects/PlayerEffectHook.h"
#include "player/effects/StatusEffect.h"
#include "player/effects/battle/BattleStatusEffects.h"
#include "player/effects/food/DishEffects.h"
#include "player/effects/food/HungryEffect.h"
#include "player/features/FeatureUtil.h"
#include "player/timers/PlayerMapRoutines.h"
#include "worldmap/EnemyMapObject.h"

using Quarn::Models::IntStatus::KeyName;
using Quarn::Player::SaturatingAdd;

namespace {

Quarn::Models::IntStatus::IIntStatusRepository& Repo() {
    return Quarn::ServiceLocator::RepositoryLocator::GetIntStatusRepository();
}

constexpr const char* kAvatarName = "Avatar";
constexpr const char* kModelName = "Cha_Knight";

Engine::Handle<PlayerManager>& CachedInstance() {
    static Engine::Handle<PlayerManager> instance;
    return instance;
}

}  // namespace

PlayerManager::PlayerManager() : playerExp_(std::make_unique<Quarn::Player::PlayerEXP>()) {}

PlayerManager::~PlayerManager() = default;

// The scene is searched only while the cached handle is empty, so a manager that appears later is
// still found. The result is null when there is none.
PlayerManager* PlayerManager::Instance() {
    auto& cached = CachedInstance();
    if (!cached) cached = Engine::Handle<PlayerManager>(Engine::World::Get().FindObjectOfType<PlayerManager>());
    return cached.Get();
}

void PlayerManager::Awake() {
    Utility::SetEnglishCultureInfo();
    Locator::ProvidePlayerManager(this);
}

void PlayerManager::OnEnable() {
    UpdateAdditionalInventoryNum();
    if (Utility::SceneName() == G::MapSceneName) {
        StartRoutine(MapRoutines().Area());
        StartRoutine(MapRoutines().DisturbingEnemies());
    }
}

// The order matters: the tables and the starting kit come first, then the effects, then the
// status. LoadStatus cuts WP to a maximum that includes the effect buffs, so loading the effects
// later could cost the player saved WP. The general signal goes out last, when listeners can read
// final values.
void PlayerManager::Start() {
    Repo().PrepareForFirstUse();
    DBHelper::ExeQuery(DBHelper::StatusDBPath(), DBHelper::CreatePrayProgressTableQuery);
    GiveFirstStartKitIfNew();
    StatusEffect::MakeTable();
    StatusEffect::LoadAll();
    LoadStatus();
    Quarn::Item::Gems::Gem::UpdateGemHook();
    SyncHungerEffect();
    signals_.allStatus();
    if (Utility::SceneName() == G::MapSceneName) {
        StartRoutine(MapRoutines().Walking());
        StartRoutine(MapRoutines().QuestDistance());
    }
}

// ---- loading and saving ----

void PlayerManager::EnsureLoaded() {
    if (!isLoadStatus_) LoadStatus();
}

// The flag is set only at the end, so nothing called before that may go through EnsureLoaded, or
// the load would start again inside itself. This is why the values are assigned directly here and
// not through SetHP or SetHunger.
void PlayerManager::LoadStatus() {
    if (isLoadStatus_) return;
    // A new player's defaults are written on one connection, together.
    DBTransaction transaction(DBHelper::StatusDBPath());
    // The stun gauge has no saved record and starts full with each load.
    stun_ = DefaultMaxStun;
    virture_ = PlayerVirture(Repo().Load(KeyName::virture, 0));
    // The defaults of HP and WP are the maxima, which the effects may raise.
    UpdateStatusEffect(false);
    hunger_ = Repo().Load(KeyName::hunger, kDefaultMaxHunger);
    hp_ = Repo().Load(KeyName::hp, MaxHP());
    wp_ = 0;
    // SetWP is usable at this point because it does not call EnsureLoaded; it cuts the stored
    // value to the maximum computed above.
    SetWP(Repo().Load(KeyName::wp, MaxWP()));
    money_ = Repo().Load(KeyName::money, 0);
    rareStone_ = Repo().Load(KeyName::rare_stone, 0);
    lastSleepUnixTime_ = Repo().Load(KeyName::last_sleep_unixtime, 0);
    weight_ = static_cast<float>(Repo().Load(KeyName::weight, kDefaultWeight));
    transaction.Commit();
    isLoadStatus_ = true;
    // Runs after the flag is set, so a status getter called from there answers from memory instead
    // of loading again.
    Quarn::Feature::FeatureUtil::ReLoadOnlyPlayerStatusFeatures();
}

void PlayerManager::UpdateVirtureRecord() {
    Repo().Save(KeyName::virture, VirtureValue());
}
// While a battle runs the store holds a nearly beaten player (HP 1, WP 0), whatever the fight does to the values in
// memory: leaving the app is no way out of a fight. The battle's end writes the real values.
void PlayerManager::UpdateHPRecord() {
    Repo().Save(KeyName::hp, PlayerActivityState::IsBattle() ? 1 : HP());
}
void PlayerManager::UpdateWPRecord() {
    Repo().Save(KeyName::wp, PlayerActivityState::IsBattle() ? 0 : WP());
}
void PlayerManager::UpdateLastSleepRecord() {
    Repo().Save(KeyName::last_sleep_unixtime, static_cast<int>(LastSleepUnixTime()));
}
void PlayerManager::UpdateHungerRecord() {
    Repo().Save(KeyName::hunger, Hunger());
}
void PlayerManager::UpdateMoneyRecord() {
    Repo().Save(KeyName::money, Money());
}
void PlayerManager::UpdateRareStoneRecord() {
    Repo().Save(KeyName::rare_stone, RareStone());
}
void PlayerManager::UpdateWeightRecord() {
    // Whole kilograms; a weight under one kilogram keeps one, so that it never reads back as no weight.
    Repo().Save(KeyName::weight, std::max(1, static_cast<int>(Weight())));
}

// Needed after the plain setters, which leave the database untouched. Money, rare stones and
// weight are not included because the methods that change them save at once.
void PlayerManager::UpdateIntStatusRecords() {
    UpdateVirtureRecord();
    UpdateHPRecord();
    UpdateWPRecord();
    UpdateLastSleepRecord();
    UpdateHungerRecord();
}

// ---- HP, WP, fullness, stun ----

int PlayerManager::HP() {
    // INT_MIN marks HP that has not been loaded; 0 cannot serve, as it is a valid value for a
    // beaten player.
    if (hp_ == INT_MIN) LoadStatus();
    // The cut is written back, not just returned. At level 1 with a buff of 20, HP may be 120;
    // once the buff ends the next read gives 100, and it stays 100 if the buff returns.
    hp_ = std::min(hp_, MaxHP());
    return hp_;
}

int PlayerManager::MaxHP() {
    // Without buffs this is 100 at level 1 and 330 at level 24.
    return 90 + 10 * PlayerLevel() + maxHpBuff_;
}

// Loading comes first, since a load after the assignment would overwrite the new value. The other
// setters that call EnsureLoaded rely on the same order.
void PlayerManager::SetHP(int value) {
    EnsureLoaded();
    hp_ = std::clamp(value, 0, MaxHP());
}

// Negative amounts are damage. The sum saturates before SetHP clamps it, so even a huge heal ends
// at the maximum instead of wrapping round to a negative number.
void PlayerManager::AddHP(int amount) {
    SetHP(SaturatingAdd(HP(), amount));
    UpdateHPRecord();
    signals_.allStatus();
}

int PlayerManager::WP() {
    EnsureLoaded();
    wp_ = std::min(wp_, MaxWP());
    return wp_;
}

int PlayerManager::MaxWP() {
    // Without buffs this is 10 at level 1 and 33 at level 24.
    return 9 + PlayerLevel() + maxWpBuff_;
}

// Does not load by itself, because LoadStatus calls it and would recurse without end. Load the
// status before calling it, as AddWP does by reading WP() first; otherwise a later load replaces
// the value.
void PlayerManager::SetWP(int value) {
    wp_ = std::clamp(value, 0, MaxWP());
}

void PlayerManager::AddWP(int amount) {
    SetWP(SaturatingAdd(WP(), amount));
    UpdateWPRecord();
    signals_.allStatus();
}

int PlayerManager::Hunger() {
    EnsureLoaded();
    return hunger_;
}

void PlayerManager::SetHunger(int value) {
    EnsureLoaded();
    hunger_ = std::clamp(value, 0, kDefaultMaxHunger);
}

// The gem changes losses only, never meals, and ignoreCorrection takes the full loss. The cast
// drops the fraction towards zero, so a scaled loss smaller than one point costs nothing.
void PlayerManager::AddHunger(int amount, bool ignoreCorrection) {
    if (amount < 0 && !ignoreCorrection) {
        if (Quarn::Item::Gems::Gem::HasGemEfefct<GemFullStomach>())
            amount = static_cast<int>(static_cast<float>(amount) * GemFullStomach::Value);
    }
    SetHunger(SaturatingAdd(Hunger(), amount));
    UpdateHungerRecord();
    signals_.allStatus();
    SyncHungerEffect();
}

// Reads hunger_ directly, so the status must already be loaded; Start and AddHunger both see to
// that.
void PlayerManager::SyncHungerEffect() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    if (!hook) return;
    auto* hungry = hook->GetEffect<PlayerEffect::HungryEffect>();
    // An effect on its way out counts as absent. Otherwise a player who turns hungry again at that
    // moment would only update an effect that is about to vanish.
    if (hungry && hungry->IsRemoving()) hungry = nullptr;
    if (!hungry && hunger_ <= kHungryThre) {
        hook->MySceneObject().AddComponent<PlayerEffect::HungryEffect>().UpdateLevel();
    } else if (hungry && hunger_ > kHungryThre) {
        hungry->RemoveNow();
    } else if (hungry) {
        hungry->UpdateLevel();
    }
}

int PlayerManager::Stun() {
    EnsureLoaded();
    return stun_;
}

void PlayerManager::SetStun(int value) {
    EnsureLoaded();
    stun_ = std::clamp(value, 0, DefaultMaxStun);
}

void PlayerManager::AddStun(int amount, bool applyStunEffect) {
    SetStun(SaturatingAdd(Stun(), amount));
    signals_.stun();
    // With applyStunEffect off, an emptied gauge stays at 0 and the caller decides what follows.
    if (stun_ > 0 || !applyStunEffect) return;
    if (Quarn::Item::Artifacts::NoisyBird::CanTrigger()) {
        // The bird wakes the player: the gauge is full again and no stun follows.
        Quarn::Item::Artifacts::NoisyBird::OnTrigger();
        stun_ = DefaultMaxStun;
        signals_.stun();
        return;
    }
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        hook->MySceneObject().AddComponent<StunEffect>().Init(100, StunEffect::DefaultRemainTurn);
    // The gauge refills even when no effect hook exists, so the next loss starts from full. The
    // second signal shows the refill after the first showed the empty gauge.
    stun_ = DefaultMaxStun;
    signals_.stun();
}

// ---- money, rare stones, weight, sleep ----

int PlayerManager::Money() {
    EnsureLoaded();
    return money_;
}

// With 30 in hand and an amount of -50, the balance becomes -20, or 0 when notAllowMinus is set.
// Whether the player can afford a price is not checked here.
void PlayerManager::AddMoney(int amount, bool notAllowMinus) {
    int money = SaturatingAdd(Money(), amount);
    if (notAllowMinus && money < 0) money = 0;
    money_ = money;
    UpdateMoneyRecord();
    signals_.money(money_);
}

int PlayerManager::RareStone() {
    EnsureLoaded();
    return rareStone_;
}

void PlayerManager::AddRareStone(int amount) {
    rareStone_ = SaturatingAdd(RareStone(), amount);
    UpdateRareStoneRecord();
    signals_.rareStone(rareStone_);
}

float PlayerManager::Weight() {
    EnsureLoaded();
    return weight_;
}

void PlayerManager::SetWeight(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused along
    // with zero and negative weights.
    if (!(value > 0.0f)) {
        Engine::Log::Warning("体重が０以下です");
        return;
    }
    EnsureLoaded();
    // Memory keeps the fraction but the record does not: 62.8 is saved as 62 and reads back as 62
    // after the next load.
    weight_ = value;
    UpdateWeightRecord();
}

std::int64_t PlayerManager::LastSleepUnixTime() {
    // A negative time means not read yet. This value loads alone, so asking for it does not pull
    // in the rest of the status.
    if (lastSleepUnixTime_ < 0) lastSleepUnixTime_ = Repo().Load(KeyName::last_sleep_unixtime, 0);
    return lastSleepUnixTime_;
}

void PlayerManager::SetLastSleepUnixTime(std::int64_t value) {
    lastSleepUnixTime_ = value;
    UpdateLastSleepRecord();
}

// ---- limits ----

int PlayerManager::RemainInventorySpace() {
    // Not clamped: the result is negative when more is stored than the limit allows, so test for
    // space with a comparison and not against zero alone.
    return MaxInventory() - Storage::SumCountableItem(Storage::DefaultStoragePlace);
}

void PlayerManager::UpdateAdditionalInventoryNum() {
    additionalInventory_ = Storage::GetAdditionalInventory();
    signals_.inventoryCount();
}

// Both sums are rebuilt from zero, so repeated calls do not stack the same buff. Current HP and WP
// are not touched here; HP() and WP() cut them to a lowered maximum when next read. LoadStatus
// passes false because listeners would otherwise be signalled while the values are still half
// loaded.
void PlayerManager::UpdateStatusEffect(bool updateUI) {
    maxHpBuff_ = 0;
    maxWpBuff_ = 0;
    if (PlayerEffectHook* holder = PlayerEffectHook::Instance()) {
        Engine::Object& effects = holder->Owner();
        if (auto* soup = effects.GetComponent<PlayerEffect::Food::SoupOfPatienceEffect>(); soup && soup->Available)
            maxHpBuff_ += PlayerEffect::Food::SoupOfPatienceEffect::DefaultHPBuffAmount;
        if (auto* pie = effects.GetComponent<PlayerEffect::Food::PieOfWiseManEffect>(); pie && pie->Available)
            maxWpBuff_ += PlayerEffect::Food::PieOfWiseManEffect::DefaultWPBuffAmount;
        for (auto* buff : effects.GetComponents<Quarn::PlayerEffect::IMaxHPBuff>()) {
            Engine::Log::Info("IMaxHPBuff, {}", buff->Value());
            maxHpBuff_ += buff->Value();
        }
        for (auto* buff : effects.GetComponents<Quarn::PlayerEffect::IMaxWPBuff>()) {
            Engine::Log::Info("IMaxWPBuff, {}", buff->Value());
            maxWpBuff_ += buff->Value();
        }
    }
    if (updateUI) signals_.allStatus();
}

float PlayerManager::GetTotalAccessRange() {
    float range = accessRange_;
    if (IPlayerEffectHook* hook = Locator::GetPlayerEffectHook())
        for (auto* buff : hook->MySceneObject().GetComponents<Quarn::PlayerEffect::IAccessRangeBuff>())
            range = buff->CalcAccessRange(range);
    return range;
}

// Height is ignored and the border counts as inside. Squares are compared, which spares a square
// root: offsets of 3 and 4 give 25, just within a range of 5. Without an avatar nothing is in
// range, unless the range is being ignored altogether.
bool PlayerManager::IsInRange(float x, float /*y*/, float z) {
    if (ignoreAccessRange_) return true;
    Engine::Object* avatar = AvatarTransform();
    if (!avatar) return false;
    const glm::vec3 at = avatar->Position();
    const float dx = at.x - x;
    const float dz = at.z - z;
    const float range = GetTotalAccessRange();
    return dx * dx + dz * dz <= range * range;
}

Engine::Object* PlayerManager::AvatarTransform() {
    if (avatar_) return avatar_.Get();
    Engine::Object* found = Engine::World::Get().Find(kAvatarName);
    // The field player's object serves when no object has the avatar's name. If neither exists the
    // handle stays empty, so the next call searches again.
    if (!found)
        if (auto* fieldPlayer = Locator::GetFieldPlayer()) found = &fieldPlayer->Owner();
    avatar_ = Engine::Handle<Engine::Object>(found);
    return found;
}

Engine::Object* PlayerManager::ModelTransform() {
    if (model_) return model_.Get();
    Engine::Object* avatar = AvatarTransform();
    if (!avatar) return nullptr;
    model_ = Engine::Handle<Engine::Object>(avatar->Find(kModelName));
    return model_.Get();
}

// ---- experience ----

int PlayerManager::PlayerLevel() {
    return playerExp_->Level();
}
int PlayerManager::EXP() {
    return playerExp_->EXP();
}
int PlayerManager::ExEXP() {
    return playerExp_->ExEXP();
}
void PlayerManager::AddEXP(int amount, int enemyLevel, int enemyRarity) {
    playerExp_->AddEXP(amount, enemyLevel, enemyRarity, &signals_);
}
void PlayerManager::AddEXPByEnemy(const EnemyMapObject& emo) {
    AddEXP(playerExp_->CalcEXPAmountByEnemy(emo), emo.level, emo.rarity);
}
void PlayerManager::AddExEXP(int amount) {
    playerExp_->AddExEXP(amount);
}
int PlayerManager::CalcNextEXP(bool isRetTotal) {
    return playerExp_->CalcNextEXP(PlayerLevel(), isRetTotal);
}
void PlayerManager::SetTestPlayerEXP(std::unique_ptr<Quarn::Player::PlayerEXP> playerExp) {
    // A null argument is ignored, because the experience methods and both maxima use playerExp_
    // without checking it.
    if (playerExp) playerExp_ = std::move(playerExp);
}

// ---- skill points and virtue ----

int PlayerManager::SkillPoint() {
    // The level is handed in on each call, so the points follow a level-up without being told of
    // it.
    return playerSkillPoint_.GetSkillPoint(PlayerLevel());
}
int PlayerManager::GetLevelSkillPoint() {
    return PlayerSkillPoint::GetLevelSkillPoint(PlayerLevel());
}
int PlayerManager::GetRemainSkillPoint() {
    return playerSkillPoint_.GetRemainSkillPoint(PlayerLevel());
}
int PlayerManager::PraySkillPoint() {
    return playerSkillPoint_.PraySkillPoint();
}
void PlayerManager::SetPraySkillPoint(int value) {
    playerSkillPoint_.SetPraySkillPoint(value);
}
void PlayerManager::UpdatePraySkillPointRecord() {
    playerSkillPoint_.UpdatePraySkillPointRecord();
}

int PlayerManager::VirtureValue() {
    EnsureLoaded();
    return virture_.Value();
}

PlayerVirture::Reputation PlayerManager::GetReputation() {
    EnsureLoaded();
    return virture_.GetReputation();
}

void PlayerManager::AddVirture(int amount, bool withToast) {
    // Without loading first, the amount would be added to an unread value, and that wrong sum
    // would then be saved over the real one.
    EnsureLoaded();
    virture_.Add(amount, withToast);
    UpdateVirtureRecord();
}

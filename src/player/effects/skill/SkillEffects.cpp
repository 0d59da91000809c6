/*
 * Skill effects that change damage, label range or maxima. The two battle skills count down inside
 * Calc, so each call to it spends a hit, and they own a particle shown at the enemy. Long sight
 * works through a flag shared by all labels, which it raises in Init and lowers when it ends. The
 * toughness skills only hold a level, from which their bonus is worked out.
 */
#include "player/effects/skill/SkillEffects.h"

#include <algorithm>
#include <stdexcept>

#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "platform/core/Templates.h"
#include "player/effects/IconPaths.h"
#include "ui/EntityHUD.h"
#include "worldmap/EnemyMapObject.h"

namespace Quarn::PlayerEffect {

namespace {

BattleManager* SceneBattle() {
    Engine::Object* manager = Utility::GetManager();
    return manager ? manager->GetComponent<BattleManager>() : nullptr;
}

// The skill's particle at the battle enemy's camera point; nothing outside a battle.
Engine::Object* ShowAtEnemy(BattleManager* battle, const char* path, const glm::vec3& localPosition) {
    // Any missing link (battle, enemy, camera point) ends in null; the effect then holds an empty
    // handle and works without its particle.
    EnemyMapObject* enemy = battle ? battle->Enemy() : nullptr;
    Engine::Object* point = enemy ? enemy->Owner().FindDeep("CameraPoint") : nullptr;
    if (!point) return nullptr;
    Engine::Object* particle = Engine::Templates::Instantiate(path, point);
    if (particle) {
        particle->SetLocalPosition(localPosition);
        // The quaternion's first number is w, so this is no rotation relative to the camera point.
        particle->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return particle;
}

std::string SkillTerm(const char* prefix, const char* skill) {
    return Utility::Translate(std::string(prefix) + skill, true);
}

}  // namespace

// ---- fight spirit ----

void IncreaseFightSpirit::Init(int count, int level) {
    count_ = count;
    level_ = level;
    BattleManager* battle = SceneBattle();
    battle_ = Engine::Handle<BattleManager>(battle);
    particle_ = Engine::Handle<Engine::Object>(ShowAtEnemy(battle, kParticlePath, {0.0f, 3.88f, -0.09f}));
    SetTags({Tag::active_skill});
}

int IncreaseFightSpirit::Calc(EnemyMapObject* enemyMapObject, int baseDMG) {
    (void)enemyMapObject;
    // With a count of 5, the fifth call reaches 0 and asks for removal. A count of 1 or less still
    // gives one strengthened hit.
    if (--count_ <= 0) RemoveAtFrameEnd();
    float rate = 1.0f + 0.1f * static_cast<float>(level_);
    // The fraction is dropped: at level 5 the rate is 1.5, and a blow of 15 deals 22.
    return static_cast<int>(static_cast<float>(baseDMG) * rate);
}

void IncreaseFightSpirit::OnDestroy() {
    // The particle hangs under the enemy, not the player, so the effect has to take it down
    // itself.
    if (Engine::Object* particle = particle_.Get()) Engine::Object::Destroy(*particle);
}

std::string IncreaseFightSpirit::IconPath() const {
    return IconPaths::FightSpiritIcon;
}
std::string IncreaseFightSpirit::GetLocalizedName() {
    return SkillTerm("Skill/", "increase_fight_spirit");
}
std::string IncreaseFightSpirit::GetLocalizedDesc() {
    return SkillTerm("SkillDesc/", "increase_fight_spirit");
}

// ---- holy shield ----

void SaintShield::Init(int count, int level) {
    SetTags({Tag::active_skill, Tag::on_battle, Tag::buff});
    count_ = count;
    SetLevel(level);
    BattleManager* battle = SceneBattle();
    battle_ = Engine::Handle<BattleManager>(battle);
    particle_ = Engine::Handle<Engine::Object>(ShowAtEnemy(battle, kParticlePath, {0.02f, 1.43f, -0.75f}));
}

int SaintShield::Calc(int damage, const AttributeMap& eAtkAttribute) {
    (void)eAtkAttribute;
    if (--count_ <= 0) RemoveAtFrameEnd();
    // The floor of 0 matters above level 11: level 12 would give about -0.05 and turn damage
    // negative. At level 1 the rate is about 0.5, so a hit of 41 takes 20.
    float rate = std::max(0.0f, 0.55f - 0.05f * static_cast<float>(Level().value_or(0)));
    return static_cast<int>(static_cast<float>(damage) * rate);
}

void SaintShield::OnDestroy() {
    if (Engine::Object* particle = particle_.Get()) Engine::Object::Destroy(*particle);
}

std::string SaintShield::IconPath() const {
    return IconPaths::GeneralIcon;
}
std::string SaintShield::GetLocalizedName() {
    return SkillTerm("Skill/", "saint_shield");
}
std::string SaintShield::GetLocalizedDesc() {
    return SkillTerm("SkillDesc/", "saint_shield");
}

// ---- long sight ----

void LongSight::Init(int endTime, TagSet tags) {
    endTime_ = endTime;
    SetTags(std::move(tags));
    // The flag is static and not counted, so a second long sight merely sets it again; OnDestroy
    // has to look for others before clearing it.
    EntityHUD::isLongSight = true;
}

void LongSight::Start() {
    // Tests whether an end time was ever set, not its value: 0 passes, but Init must have run
    // before Start.
    if (!endTime_) throw std::logic_error("this component must be initialized");
}

void LongSight::PeriodicRun(std::int64_t currentTime) {
    if (!endTime_ || currentTime < *endTime_) return;
    EntityHUD::isLongSight = false;
    RemoveAtFrameEnd();
}

// Another long sight on the same owner that is not being removed keeps the flag up. Those already
// on their way out are passed over, or two ending together would each leave the clearing to the
// other.
void LongSight::OnDestroy() {
    // However it ends (its time, forgetting every skill), the labels go back to their distance.
    for (LongSight* other : Owner().GetComponents<LongSight>())
        if (other != this && !other->IsRemoving()) return;
    EntityHUD::isLongSight = false;
}

std::optional<std::string> LongSight::GetLocalizedRemainTime() {
    return Utility::GenReadableSec(endTime_.value_or(0) - UnixTime::Now());
}

std::string LongSight::GetLocalizedName() {
    return SkillTerm("Skill/", "long_sight");
}
std::string LongSight::GetLocalizedDesc() {
    return SkillTerm("SkillDesc/", "long_sight");
}

// ---- toughness ----

void MindToughnessEffect::Init(int level, TagSet tags) {
    // Value works the bonus out from this level at each call: level 3 adds 6 to maximum WP.
    SetLevel(level);
    SetTags(std::move(tags));
}
std::string MindToughnessEffect::GetLocalizedName() {
    return SkillTerm("Skill/", "mind_toughness");
}
std::string MindToughnessEffect::GetLocalizedDesc() {
    return SkillTerm("SkillDesc/", "mind_toughness");
}

void PhysicalToughnessEffect::Init(int level, TagSet tags) {
    // Read by Value in the same way, at 20 a level: level 3 adds 60 to maximum HP.
    SetLevel(level);
    SetTags(std::move(tags));
}
std::string PhysicalToughnessEffect::GetLocalizedName() {
    return SkillTerm("Skill/", "physical_toughness");
}
std::string PhysicalToughnessEffect::GetLocalizedDesc() {
    return SkillTerm("SkillDesc/", "physical_toughness");
}

}  // namespace Quarn::PlayerEffect

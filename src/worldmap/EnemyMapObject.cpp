/*
 * Runs a map or field enemy from its JSON record to its death. Init fills the stats and attaches
 * the battle logic, the label and the ring; after that, isNoticed and disturbingTime drive the
 * behaviour. The notice methods set isNoticed, Update counts disturbingTime while the avatar is
 * inside the ring, and at the limit TryBattle2Player goes through the same StartBattle as a tap.
 * CheckInDisturbRangeFromPlayerManager and PlayerEscaped2Map set the timer back. Dead is a routine
 * that stops all this, fades the meshes, scatters seeded drops and destroys the object last.
 */
#include "worldmap/EnemyMapObject.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "battle/BattleManager.h"
#include "battle/damage/TargetPart.h"
#include "battle/effects/EnemyEffectInterfaces.h"
#include "battle/enemies/EnemyBattleLogic.h"
#include "battle/enemies/EnemyBattleLogics.h"
#include "battle/enemies/EnemyRewardCorrection.h"
#include "field/npc/FieldEnemyBehaviour.h"
#include "field/npc/FieldNPC.h"
#include "items/gems/Gem.h"
#include "items/gems/GemEffects.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/render/Bloom.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"
#include "player/PlayerManager.h"
#include "player/activity/PlayerActivityState.h"
#include "ui/EntityHUD.h"
#include "worldmap/DropItem.h"
#include "worldmap/EnemyDisturbRingSizer.h"
#include "worldmap/enemies/EnemyParam.h"
#include "worldmap/placement/RowValues.h"

using Engine::Object;

namespace {

// One handle shared by all enemies, so that the search by name is not repeated for each of them in
// every frame.
Engine::Handle<Object> gAvatar;

// From 130 to 90 degrees at 40 degrees a second, the zoom lasts 1 s.
constexpr float kBattleCameraStartFov = 130.0f;
constexpr float kBattleCameraFov = 90.0f;
constexpr float kBattleCameraZoomPerSec = 40.0f;
constexpr float kBattleCameraFar = 300.0f;
// The opening in the buildings round the enemy in the close-up, metres.
constexpr float kBattleSightRadius = 10.0f;
// The close-up's own light, from the camera onto the enemy's face, so that a fight reads at any hour: it makes up
// what the sun lacks towards this brightness, within these bounds.
constexpr float kBattleKeyLightTarget = 0.95f;
constexpr float kBattleKeyLightMin = 0.3f;
constexpr float kBattleKeyLightMax = 0.8f;
// Closer than this the avatar gives no direction to face.
constexpr float kFaceMinDistance = 0.01f;

// A registered field manager is the sign of being in a field. StartBattle gets this answer from
// TryBattle2Player, and DropItems uses it to choose the small spread and scale.
bool InField() {
    return Locator::GetFieldManager() != nullptr;
}

// Takes a JSON integer or a string that parses as one, so 12 and "12" both give 12. A missing key,
// a fraction or other text throws, which ends Init.
int RequiredInt(const nlohmann::ordered_json& record, const char* key) {
    if (!record.contains(key)) throw std::invalid_argument(std::string("the enemy has no \"") + key + "\"");
    const auto& value = record[key];
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string()) {
        if (auto parsed = RowValues::Number<int>(value.get<std::string>())) return *parsed;
    }
    throw std::invalid_argument(std::string("the enemy's \"") + key + "\" is not a number");
}

// Unlike RequiredInt this converts nothing: a number under the key is refused just as a missing
// key is.
std::string RequiredText(const nlohmann::ordered_json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_string())
        throw std::invalid_argument(std::string("the enemy has no \"") + key + "\"");
    return record[key].get<std::string>();
}

}  // namespace

// ---- set-up ----

void EnemyMapObject::Init(std::int64_t id, float lat, float lon, std::int32_t rowSeed, std::int32_t rowExpireTime,
                          const std::string& json, bool inField) {
    SetRow(id, lat, lon, rowExpireTime, G::MapObjectType::enemy);
    seed_ = rowSeed;
    seed = rowSeed;
    expireTime = rowExpireTime;
    // Malformed JSON throws here already; the next check is for valid JSON of another kind, such
    // as an array.
    const auto record = nlohmann::ordered_json::parse(json);
    if (!record.is_object()) throw std::invalid_argument("the enemy's JSON is not an object");
    level = RequiredInt(record, "level");
    rarity = RequiredInt(record, "rarity");
    maxHP = RequiredInt(record, "maxhp");
    hp = maxHP;
    attack = RequiredInt(record, "attack");
    enemyName = RequiredText(record, "name");
    enemyType = Engine::ParseEnumOrThrow<G::EnemyType>(RequiredText(record, "type"));
    // Needs level and rarity from above, and has to be set before the ring is scaled by it further
    // down.
    disturbRange = DisturbRangeOf(level, rarity);
    generalFieldMode = inField;

    // The behaviour that the enemy's template stands for, unless its placement gave it one already; kinds without
    // one of their own fight with the base's blows.
    const std::string templatePath =
        record.contains("modelpath") && record["modelpath"].is_string() ? record["modelpath"].get<std::string>() : "";
    // The logic must be attached before the first UpdateHUDInfo below, which asks it for the
    // ability prefix of the label.
    EnemyBattleLogic* logic = &Quarn::Battle::AddEnemyBattleLogic(Owner(), templatePath);
    logic->SetCrownAbirity(rowSeed, rarity);

    if (attributeCoeff.empty() && record.contains("attribute") && record["attribute"].is_object())
        for (const auto& [key, value] : record["attribute"].items())
            attributeCoeff.emplace_back(key, value.is_string() ? value.get<std::string>() : value.dump());

    EntityHUD& hud = Owner().AddComponent<EntityHUD>();
    entityHUD_ = Engine::Handle<EntityHUD>(hud);
    hud.SetGeneralFieldMode(generalFieldMode);
    UpdateHUDInfo();
    // The label follows a change of language made in the settings.
    languageConnection_ = Engine::Localization::LanguageChanged().Connect([this] { UpdateHUDInfo(); });
    if (rarity == EnemyParam::TreasureEnemyRarity) hud.StartRoutine(hud.RainbowLoop());

    // Only enemies outside general field mode run the expiry routine.
    if (!generalFieldMode) StartRoutine(AutoExpire());

    // Without a template the handle stays empty; ShowRing and SetRingColour then do nothing, and
    // the enemy still notices and fights.
    if (Object* ring = Engine::Templates::Instantiate(kRingPath, Owner().Position(), glm::quat(1, 0, 0, 0))) {
        // The ring template is a circle of radius 1 on the ground.
        ring->SetLocalScale(glm::vec3(disturbRange, 1.0f, disturbRange));
        ring->SetParent(&Owner(), true);
        ring->SetLocalPosition(ring->LocalPosition() + glm::vec3(0.0f, 0.5f, 0.0f));
        // The handle has to be set before SetRingColour, which reaches the ring through it.
        enemyRing_ = Engine::Handle<Object>(*ring);
        SetRingColour(kRingYellow);
        ring->SetActive(isNoticed);
    }
}

// Attribute names revealed before this call are dropped, so each enemy starts with none opened.
void EnemyMapObject::Start() {
    MapObject::Start();
    openedAttributeNames.clear();
}

float EnemyMapObject::DisturbRangeOf(int level, int rarity) {
    return Quarn::WorldMap::EnemyDisturbRingSizer::Calc(EnemyParam::ChooseDisturbDistance(level, rarity));
}

EnemyBattleLogic* EnemyMapObject::GetBattleLogic() const {
    return Owner().GetComponent<EnemyBattleLogic>();
}

bool EnemyMapObject::IsBusy() const {
    if (dying_) return true;
    BattleManager* battle = Locator::GetBattleManager();
    return battle && battle->BattleMode() && battle->Enemy() == this;
}

// Looks the avatar up again once the kept one is destroyed. The result can be null, and callers
// check for it.
Object* EnemyMapObject::Avatar() {
    if (!gAvatar || gAvatar->IsDestroyed()) gAvatar = Engine::Handle<Object>(Engine::World::Get().Find("Avatar"));
    return gAvatar.Get();
}

bool EnemyMapObject::InPlayerCircle() const {
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player) return false;
    const glm::vec3 at = Owner().Position();
    return player->IsInRange(at.x, at.y, at.z);
}

// ---- the battle's start ----

void EnemyMapObject::OnClick() {
    // A tap starts nothing in general field mode; there the fight has to come from another caller
    // of StartBattle.
    if (!isAlive || generalFieldMode || PlayerActivityState::IsGettingItem()) return;
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle || battle->BattleMode() || !InPlayerCircle()) return;
    StartBattle(false);
}

bool EnemyMapObject::StartBattle(bool inField) {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle) return false;
    // TryStartBattle is not told the enemy, so it is set beforehand. If the start is refused, the
    // method leaves before the enemy is turned or a camera is made.
    battle->SetEnemy(this);
    if (!battle->TryStartBattle(inField)) return false;
    // The close-up looks from the player's side, across the open ground the player came over, and not from
    // wherever the enemy happened to face: behind it may stand a wall.
    if (Object* avatar = Avatar()) {
        const glm::vec3 a = avatar->Position(), at = Owner().Position();
        // The sum of the two ground offsets is enough to tell whether there is a direction at all.
        // Looking at the enemy's own height keeps it upright when the avatar stands higher or
        // lower.
        if (std::abs(a.x - at.x) + std::abs(a.z - at.z) > kFaceMinDistance) Owner().LookAt({a.x, at.y, a.z});
    }
    Object* point = Owner().FindDeep("CameraPoint");
    if (!point) {
        Engine::Log::Warning("{} has no camera point; the battle is seen from the map's camera", Owner().Name());
        // Still true, because the battle has already started; only the close-up is missing.
        return true;
    }
    auto& camera = point->AddComponent<Engine::Camera>();
    camera.SetClipPlanes(camera.NearClip(), kBattleCameraFar);
    camera.SetFieldOfView(kBattleCameraStartFov);
    camera.SetDepth(1);
    // A wall the close-up stands in or looks through is opened round the enemy, as the map's camera opens the
    // buildings round the player.
    const glm::vec3 at = Owner().Position();
    // The point to keep in sight is above the enemy's position at the camera's height, so the line
    // to it is level.
    camera.KeepInSight({at.x, point->Position().y, at.z}, kBattleSightRadius);
    // The battle glows as the scene's camera does, so that the settings' switch holds in battle too.
    if (Engine::Object* eye = Engine::World::Get().Find("Main Camera"))
        if (auto* glow = eye->GetComponent<Engine::Bloom>())
            point->AddComponent<Engine::Bloom>().SetEnabled(glow->Enabled());
    // Worked out before the new light is added, so that the close-up's own light cannot be taken
    // for the scene's.
    const float keyLight = BattleKeyLight(Engine::Light::Current());
    auto& light = point->AddComponent<Engine::Light>();
    // One of the fills whatever lights the scene has, never in place of its sun.
    light.SetImportant(true);
    light.SetIntensity(keyLight);
    // The close-up is held by the camera holder on the manager object, which removes it when the battle ends.
    battle->SetBattleCamera(&camera);
    BattleManager::gEnemyLight = Engine::Handle<Engine::Light>(light);
    StartRoutine(ZoomBattleCamera(Engine::Handle<Object>(*point)));
    return true;
}

float EnemyMapObject::BattleKeyLight(const Engine::Light* sun) {
    float sunBrightness = 0.0f;
    if (sun) {
        const glm::vec3 r = sun->Radiance();
        sunBrightness = 0.2126f * r.r + 0.7152f * r.g + 0.0722f * r.b;
    }
    return std::clamp(kBattleKeyLightTarget - sunBrightness, kBattleKeyLightMin, kBattleKeyLightMax);
}

Engine::Routine EnemyMapObject::ZoomBattleCamera(Engine::Handle<Object> cameraPoint) {
    const double start = Engine::Clock::Time();
    for (;;) {
        // Resolved anew in every frame, since the battle can end and take the camera away while
        // the routine waits.
        Object* point = cameraPoint.Get();
        Engine::Camera* camera = point ? point->GetComponent<Engine::Camera>() : nullptr;
        if (!camera) co_return;
        const auto elapsed = static_cast<float>(Engine::Clock::Time() - start);
        // Follows the clock and not the frame count: after 0.5 s the angle is 130 - 20 = 110
        // degrees, and the maximum stops a long frame from going below 90.
        const float fov = std::max(kBattleCameraFov, kBattleCameraStartFov - kBattleCameraZoomPerSec * elapsed);
        camera->SetFieldOfView(fov);
        if (fov <= kBattleCameraFov) co_return;
        co_await Engine::NextFrame{};
    }
}

// A refusal leaves disturbingTime as it is, so Update calls this again in the next frame while the
// player stays inside the ring, and the fight starts once nothing stands in the way.
void EnemyMapObject::TryBattle2Player() {
    BattleManager* battle = Locator::GetBattleManager();
    if (!battle || battle->BattleMode()) return;
    PlayerManager* player = Locator::GetPlayerManager();
    if (!player || player->HP() <= 0) return;
    if (PlayerActivityState::IsGettingItem() || PlayerActivityState::IsMiniEvent()) return;
    if (PlayerActivityState::IsViewingGotItem()) return;
    StartBattle(InField());
}

// ---- the notice ----

void EnemyMapObject::AddNoticeGauge(std::uint8_t value) {
    int add = value;
    // The half is cut to a whole number, so 5 adds 2 and 1 adds nothing.
    if (Quarn::Item::Gems::Gem::HasGemEfefct<GemSilentMove>()) add = static_cast<int>(static_cast<float>(add) * 0.5f);
    const int sum = noticeGauge + add;
    noticeGauge = static_cast<std::uint8_t>(std::min(sum, MaxNoticeGauge));
    isNoticed = sum >= MaxNoticeGauge;
    ShowRing(isNoticed);
}

// Fills the gauge at once, without the gem's halving.
void EnemyMapObject::NoticePlayer() {
    noticeGauge = MaxNoticeGauge;
    isNoticed = true;
    ShowRing(true);
}

bool EnemyMapObject::CheckInDisturbRangeFromPlayerManager(float distance) {
    // A player exactly on the ring counts as inside.
    if (isNoticed && distance <= disturbRange) return true;
    // This is where leaving the ring clears the timer. Update only stops counting when the avatar
    // is too far away, and would otherwise go on from the old value.
    disturbingTime = 0.0f;
    if (isNoticed) SetRingColour(kRingYellow);
    return false;
}

void EnemyMapObject::ShowRing(bool show) {
    if (Object* ring = enemyRing_.Get()) ring->SetActive(show);
}

void EnemyMapObject::ShowRingIfNotice() {
    ShowRing(isNoticed);
}

void EnemyMapObject::SetRingColour(const glm::vec3& colour) {
    Object* ring = enemyRing_.Get();
    if (!ring) return;
    for (auto* mesh : ring->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        mesh->Material().tint = glm::vec4(colour, 1.0f);
        mesh->Material().emission = colour * 0.6f;
    }
}

void EnemyMapObject::Update() {
    // Dead clears isNoticed, so a dying enemy neither turns nor counts.
    if (!isAlive || !isNoticed) return;
    Object* avatar = Avatar();
    if (!avatar) return;
    const glm::vec3 a = avatar->Position();
    const glm::vec3 at = Owner().Position();
    // Comes before the battle check, so the enemy keeps facing the avatar during a fight while the
    // timer stands still.
    Owner().LookAt({a.x, at.y, a.z});
    BattleManager* battle = Locator::GetBattleManager();
    if (battle && battle->BattleMode()) return;
    const float distance = std::sqrt((a.x - at.x) * (a.x - at.x) + a.y * a.y + (a.z - at.z) * (a.z - at.z));
    if (distance > disturbRange) return;
    // The timer is exactly 0 only after a reset, so the sound plays once for each time the player
    // is caught and not in every frame.
    if (disturbingTime == 0.0f) Locator::GetSpeaker().PlaySound(SpeakerPaths::EnemyNoticeSE, 0.4f);
    const float t = disturbingTime / Disturb2BattleWait;
    // Green falls while red stays full, so the ring goes from yellow to red. It starts at 1; at
    // 1.5 s, t is 0.5 and green is 0.2; from 2.1 s on it is 0, shortly before the fight.
    const float g = t > 0.0f ? 1.0f - std::min(1.0f, t + 0.3f) : 1.0f;
    SetRingColour({1.0f, g, 0.0f});
    disturbingTime += Engine::Clock::DeltaTime();
    if (disturbingTime >= Disturb2BattleWait) TryBattle2Player();
}

void EnemyMapObject::PlayerEscaped2Map() {
    disturbingTime = 0.0f;
    isNoticed = false;
    // With the gauge at 99, a single further point that counts makes the enemy notice again.
    noticeGauge = kEscapedNoticeGauge;
    SetRingColour(kRingYellow);
    ShowRing(false);
    if (auto* behaviour = Owner().GetComponent<Quarn::Field::FieldEnemyBehaviour>()) behaviour->OnPlayerEscape();
}

// ---- the end ----

Engine::Routine EnemyMapObject::Dead(bool withAnimation, std::function<void(Object&)> onEndFade) {
    // Set before the first wait, so that IsBusy holds through the whole fade, even when the battle
    // is already over.
    dying_ = true;
    if (generalFieldMode)
        if (auto* npc = Owner().GetComponent<Quarn::Field::FieldNPC>()) npc->OnEnemyDying();
    ShowRing(false);
    if (withAnimation)
        if (auto* animator = Owner().GetComponentInChildren<Engine::Animator>(true)) animator->Play("Dead");
    // Together with isNoticed below this ends the hold on the player at once, though the object
    // stays until the fade is done.
    disturbRange = 0.0f;
    isNoticed = false;
    if (!generalFieldMode) SetDeadInDB();
    // The wait of 1.5 s and the fade of 1.2 s put the drops about 2.7 s after the death.
    co_await Fading(kDeadFadeSec);
    // Drops come before the end action and the destruction, because they need the enemy's position
    // and its reward component.
    DropItems();
    if (onEndFade) onEndFade(Owner());
    Object::Destroy(Owner());
}

void EnemyMapObject::SetDeadInDB() {
    // An id of -1 has no stored row to mark.
    if (id_ == -1) return;
    MapObject::UpdateJSONValue(id_, "alive", "0");
}

Engine::Routine EnemyMapObject::Fading(float fadeSec) {
    co_await Engine::Seconds(kWaitBeforeFading);
    // Taken after the opening wait, so the enemy stays fully visible until then.
    const double start = Engine::Clock::Time();
    std::vector<Engine::Handle<Engine::MeshRenderer>> meshes;
    // Collected once as handles, since a mesh may go away between two steps. Those under the ring
    // are left out, so only the body fades.
    for (auto* mesh : Owner().GetComponentsInChildren<Engine::MeshRenderer>(true))
        if (!enemyRing_ || !mesh->Owner().IsChildOf(*enemyRing_)) meshes.emplace_back(*mesh);
    for (;;) {
        // Progress comes from the clock, so the step wait sets only the smoothness: 0.6 s into a
        // fade of 1.2 s gives an alpha of 0.5. The clamp makes the last step exactly 0, which ends
        // the loop.
        const float t = std::clamp(static_cast<float>(Engine::Clock::Time() - start) / fadeSec, 0.0f, 1.0f);
        const float alpha = 1.0f - t;
        for (auto& mesh : meshes)
            if (mesh) mesh->Material().alpha = alpha;
        if (alpha <= 0.0f) co_return;
        co_await Engine::Seconds(kFadeStepWait);
    }
}

// Draws from the shared generator, so the result depends on the state that DropItems seeds just
// before.
int EnemyMapObject::DropCount(int rarity) {
    Engine::Random& random = Engine::Random::Global();
    switch (rarity) {
        case 5:
            return random.Range(4, 8);
        case 0:
            return random.Range(3, 6);
        case 1:
        case 2:
        case 100:
        case 1000:
            return random.Range(0, 4);
        default:
            throw std::logic_error("このレアリティの敵のドロップアイテム処理は実装されていません");
    }
}

int EnemyMapObject::DropItemRarity(int rarity) {
    switch (rarity) {
        case 1:
            return 3;
        case 2:
            return 4;
        default:
            // Normal enemies give 3 and crowned ones 4; all the other rarities share 5.
            return 5;
    }
}

glm::vec3 EnemyMapObject::GetDropItemPos(const glm::vec3& basePos, bool inDungeon) {
    // The spread is a square, up to 1 either way in a dungeon and 15 on the map.
    const float r = inDungeon ? 1.0f : 15.0f;
    Engine::Random& random = Engine::Random::Global();
    // The two draws are separate statements to fix their order. As arguments of one call they
    // could be evaluated either way round, and the same seed could then give other places.
    const float dx = random.Range(-r, r);
    const float dz = random.Range(-r, r);
    return basePos + glm::vec3(dx, 0.0f, dz);
}

void EnemyMapObject::DropItems() {
    // Seeding here makes the count and places repeat for the same enemy. The count is drawn first,
    // then two values for each drop, so an extra draw in between would move all that follow.
    Engine::Random::Global().InitState(seed);
    int count = DropCount(rarity);
    if (auto* correction = Owner().GetComponent<EnemyRewardCorrection>())
        count = static_cast<int>(static_cast<float>(count) * correction->DropItemNumRate);
    const bool inDungeon = InField();
    const glm::vec3 base = Owner().Position();
    for (int i = 0; i < count; ++i) {
        const glm::vec3 at = GetDropItemPos(base, inDungeon);
        DropItem* drop = DropItem::Spawn(at, inDungeon ? 0.05f : 1.0f);
        // Each drop gets its own seed, the enemy's plus its index, so that they need not all give
        // the same item. The sum is unsigned because a signed one could overflow near the largest
        // seed.
        if (drop)
            drop->Init(DropItemRarity(rarity), static_cast<std::int32_t>(static_cast<std::uint32_t>(seed) + i),
                       enemyType, level);
    }
}

// ---- texts ----

std::string EnemyMapObject::GenEnemyHUDText(const std::string& name, int rarity, int level,
                                            const std::string& abilityNamePrefix, bool useColorTag, bool useSprite) {
    // Built in a fixed order: colour, dungeon master title, ability prefix, name with level,
    // sprite. A crowned enemy of level 12 without a prefix reads "<color=purple>", its translated
    // name, " LV.12" and "<sprite name=crown>".
    std::string text;
    if (useColorTag) {
        if (rarity == 0) text += "<color=red>";
        if (rarity == 2 || rarity == 100) text += "<color=purple>";
    }
    if (rarity == 100) text += "<" + Utility::Translate("NPC/dungeon_master", true) + ">\n";
    // An enemy without an ability has no prefix, and then no gap before its name either.
    if (!abilityNamePrefix.empty()) text += abilityNamePrefix + " ";
    text += Engine::FormatText("{0} LV.{1}", Utility::Translate("NPC/" + name, true), std::to_string(level));
    if (useSprite) {
        if (rarity == 0 || rarity == 100) text += "<sprite name=skelton>";
        if (rarity == 2) text += "<sprite name=crown>";
        if (rarity == 5) text += "<sprite name=light>";
    }
    return text;
}

// Builds the whole label again from the current values, which is why the language change can
// simply call it. Without a battle logic the prefix is empty.
void EnemyMapObject::UpdateHUDInfo() {
    EnemyBattleLogic* logic = GetBattleLogic();
    const std::string prefix = logic ? logic->GetAbilityNamePrefix() : "";
    if (EntityHUD* hud = entityHUD_.Get()) hud->SetText(GenEnemyHUDText(enemyName, rarity, level, prefix, true, true));
}

void EnemyMapObject::AddOpendAttributeName(const std::string& name) {
    // The search keeps a name from being listed twice, and adding at the end keeps the order of
    // revealing.
    if (std::find(openedAttributeNames.begin(), openedAttributeNames.end(), name) == openedAttributeNames.end())
        openedAttributeNames.push_back(name);
}

void EnemyMapObject::OpenAllAttributeNames() {
    // Goes through the enum and not attributeCoeff, so names without a coefficient for this enemy
    // are opened too.
    for (G::AttributeType type : Engine::EnumValues<G::AttributeType>())
        AddOpendAttributeName(std::string(Engine::EnumName(type)));
}

std::string EnemyMapObject::GetOpenedAttributeInfo() const {
    return Quarn::Battle::TargetPart::GenOpenedAttributeInfo(attributeCoeff, openedAttributeNames);
}

std::string EnemyMapObject::GetEffectInfo() const {
    std::string text = "<b>" + Utility::Translate("Battle/status") + "</b>";
    // One line for each effect component now on the enemy; with none, only the heading is
    // returned.
    for (IEnemyEffect* effect : Owner().GetComponents<IEnemyEffect>()) text += "\n" + effect->GetText4UI();
    return text;
}

/*
 * Keeps the player's side of the raid in three flags (progress, gauge, total damage) and puts the
 * dragon on the map. The server's reply goes through ParseHPInfo into a DragonHPInfo;
 * TryCreateEnemy remembers it in MyDragonHpInfo, where the GaugeNum without arguments reads it,
 * and builds the enemy from MakeParamJson. A handle to the placed dragon lets the next call remove
 * it first. The damage total is only added to and read here, and SubmitTotalDamage sends the sum
 * as it stands at the call.
 */
#include "story/events/DuvevaDerovaz2020.h"

#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/cipher/DeviceFiles.h"
#include "app/config/G.h"
#include "app/flags/Flag.h"
#include "app/registry/Locator.h"
#include "app/util/Utility.h"
#include "online/IPushAchieve.h"
#include "online/ServerAddress.h"
#include "platform/core/Clock.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/location/GeoFrame.h"
#include "story/minievents/NoSymbolMiniEventStarter.h"
#include "worldmap/EnemyMapObject.h"
#include "worldmap/areas/MapArea.h"
#include "worldmap/spawner/MapItemGen.h"

namespace Quarn::GameEvent {
namespace {

// The message the server counts against the dragon: "Dhunter,<total damage>,<nickname>".
std::string TotalDamageMessage() {
    // Without a nickname the last part stays empty: a total of 1200 gives "Dhunter,1200,".
    return fmt::format("Dhunter,{},{}", DuvevaDerovaz2020::GetTotalDamage(), Utility::GetNickname().value_or(""));
}

// The whole trimmed text must be one number that fits 32 bits; a minus is taken, a plus is not.
// After a false return value may already be changed: "12x" writes 12 and then fails on the "x"
// left over.
bool ParseInt(std::string_view text, std::int32_t& value) {
    // Blanks around a number are a server's line end, not a fault.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// All zeros until a first TryCreateEnemy fills it; GaugeNum() gives 1 for that.
DuvevaDerovaz2020::DragonHPInfo DuvevaDerovaz2020::MyDragonHpInfo{};

DuvevaDerovaz2020::Progress DuvevaDerovaz2020::GetProgress() {
    // The flag holds the enumerator's number (0, 100 or 200), so renumbering Progress would change
    // the meaning of saved games. No flag yet reads as start.
    return static_cast<Progress>(Flag::TryGetValue(EvnetProgressFlag, static_cast<int>(Progress::start)));
}

void DuvevaDerovaz2020::SetProgress(Progress progress) {
    Flag::UpdateOrInsertValue(EvnetProgressFlag, static_cast<int>(progress));
}

int DuvevaDerovaz2020::GetTotalDamage() {
    return Flag::TryGetValue(TotalDamageFlag, 0);
}

void DuvevaDerovaz2020::AddTotalDamage(int newDamage) {
    Flag::Add(TotalDamageFlag, newDamage);
}

int DuvevaDerovaz2020::GetDragonGauge() {
    return Flag::TryGetValue(DragonGaugeFlag, 0);
}

float DuvevaDerovaz2020::GetDragonGaugeRate() {
    // Both sides become float before the division, since 7 / 10 in whole numbers would be 0 and
    // not 0.7. Nothing caps the result: a gauge of 12 gives 1.2.
    return static_cast<float>(GetDragonGauge()) / static_cast<float>(MaxDragonGauge);
}

void DuvevaDerovaz2020::AddDragonGauge(int x) {
    Flag::Add(DragonGaugeFlag, x);
}

void DuvevaDerovaz2020::ResetDragonGauge() {
    Flag::UpdateOrInsertValue(DragonGaugeFlag, 0);
}

void DuvevaDerovaz2020::OnDefeatEnemy() {
    // Progress is not looked at here; the caller decides whether the raid is running.
    AddDragonGauge(1);
}

int DuvevaDerovaz2020::GaugeNum() {
    return GaugeNum(MyDragonHpInfo);
}

int DuvevaDerovaz2020::GaugeNum(const DragonHPInfo& info) {
    // Whole-number division: 950 left with a share of 300 gives 3 + 1 = 4. The test for 0 keeps an
    // empty record from dividing by zero.
    return (info.oneBattleHP == 0 ? 0 : info.remainHP / info.oneBattleHP) + 1;
}

bool DuvevaDerovaz2020::OnMap() {
    return Utility::SceneName() == G::MapSceneName;
}

std::optional<DuvevaDerovaz2020::DragonHPInfo> DuvevaDerovaz2020::ParseHPInfo(std::string_view body) {
    DragonHPInfo info;
    std::int32_t* fields[] = {&info.maxHP, &info.remainHP, &info.oneBattleHP};
    for (std::size_t i = 0; i < 3; ++i) {
        auto comma = body.find(',');
        // The first two numbers must be followed by a comma and the third must not. "1,2" fails at
        // i = 1 for want of a comma, "1,2,3,4" at i = 2 for having one.
        if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
        // For the last number comma is npos, and substr then takes the rest of the text, line end
        // included, which ParseInt trims.
        if (!ParseInt(body.substr(0, comma), *fields[i])) return std::nullopt;
        if (i < 2) body.remove_prefix(comma + 1);
    }
    return info;
}

std::string DuvevaDerovaz2020::RemainHPURL() {
    return Net::SideServerUrl("/dragon_hunter2020/remain-hp");
}

std::string DuvevaDerovaz2020::RankingURL() {
    return Net::SideServerUrl("/dragon_hunter2020/ranking");
}

std::string DuvevaDerovaz2020::EventDetailURL(bool japanese) {
    return Net::SecureServerUrl(
        fmt::format("/ingamehelp/html/{}/tutorial/dragon-hunter-event.html", japanese ? "jp" : "en"));
}

std::map<std::string, std::string> DuvevaDerovaz2020::GenAttributeInfo() {
    return {{"ice", "150"}, {"slash", "80"}, {"fire", "50"}, {"wind", "80"}};
}

std::string DuvevaDerovaz2020::MakeParamJson(int maxHP) {
    nlohmann::ordered_json json;
    json["rarity"] = Rarity;
    json["alive"] = "1";
    json["level"] = std::to_string(EnemyLevel);
    json["attack"] = std::to_string(EnemyAttack);
    json["maxhp"] = std::to_string(maxHP);
    json["type"] = "ancient_dragon";
    json["modelpath"] = ModelPath;
    // In the order the battle lists them.
    nlohmann::ordered_json attribute;
    // GenAttributeInfo returns a sorted map, which would put "fire" first, so the order is spelled
    // out by name.
    for (const char* name : {"ice", "slash", "fire", "wind"}) attribute[name] = GenAttributeInfo()[name];
    json["attribute"] = std::move(attribute);
    json["name"] = EnemyName;
    return json.dump();
}

Engine::Object* DuvevaDerovaz2020::TryCreateEnemy(const DragonHPInfo& info) {
    // Stored before any check, so GaugeNum() follows the newest figures even when no dragon can be
    // placed.
    MyDragonHpInfo = info;
    if (!OnMap()) return nullptr;
    // The dragon of an earlier call goes before the new spot is examined, so a null return further
    // down leaves none from before either. The object behind the handle may already be marked
    // destroyed, hence the second test.
    if (Engine::Object* old = generatedDragon_.Get(); old && !old->IsDestroyed()) Engine::Object::Destroy(*old);
    generatedDragon_ = {};
    auto* gen = Engine::World::Get().FindObjectOfType<MapItemGen>();
    if (!gen) return nullptr;
    // 75 m east of the avatar, on the ground; a dragon that cannot land there leaves the summoned boss where it is.
    const glm::vec3 avatar = MapItemGen::AvatarPosition();
    if (MapItemGen::IsOnWater(avatar.x + 75.0f, avatar.z, 0.0f, 100.0f, false)) return nullptr;
    gen->DeleteOldBoss();
    const Engine::GeoPosition at = Engine::MapOrigin::ToGeo(avatar.x + 75.0, avatar.z);
    using WorldMap::Areas::FloatText;
    // One battle's share, not the dragon's full hit points, becomes the "maxhp" of the map enemy.
    Engine::Object* dragon =
        gen->InitMapObject("-1", "level_boss", MakeParamJson(info.oneBattleHP),
                           FloatText(static_cast<float>(at.latitude)), FloatText(static_cast<float>(at.longitude)),
                           std::to_string(Engine::Clock::UnixTime()), std::to_string(MapItemGen::kNeverExpire));
    if (!dragon) return nullptr;
    // The map scatters what it places around a cell's corner; the dragon lands where it was called.
    dragon->SetPosition({avatar.x + 75.0f, dragon->Position().y, avatar.z});
    // One point short of the maximum, so a single further point fills the notice gauge.
    if (auto* enemy = dragon->GetComponent<EnemyMapObject>()) enemy->AddNoticeGauge(EnemyMapObject::MaxNoticeGauge - 1);
    // The target is raised or lowered to the dragon's own height, so that it turns towards the
    // avatar without tilting up or down.
    glm::vec3 face = avatar;
    face.y = dragon->Position().y;
    dragon->LookAt(face);
    generatedDragon_ = Engine::Handle<Engine::Object>(*dragon);
    return dragon;
}

void DuvevaDerovaz2020::SubmitTotalDamage() {
    // The sender tries again after a silence; the player hears of the failure once.
    auto failedOnce = std::make_shared<bool>(false);
    Locator::GetPushAchieve().StartPushAchieve(
        TotalDamageMessage(), [](const std::string&) { Utility::TransToast("Event/success_submit_total_damage"); },
        [failedOnce] {
            // Copies of this callback share the flag through the pointer, so the two toasts show
            // once per submission. A later success still shows its own toast.
            if (*failedOnce) return;
            *failedOnce = true;
            Utility::TransToast("Event/failed_submit_total_damage");
            Utility::TransToast("Event/you_can_retry_from_event_menu");
        });
}

void DuvevaDerovaz2020::StartTalkMiniEvent() {
    MiniEvent::NoSymbolMiniEventStarter::Start(MiniEventManager::Scenario::dragon_hunters_talk_soldier);
}

void DuvevaDerovaz2020::ShowUI() {
    // The treasure hunters' contest opens the same prefab, so a change to it shows in both events.
    Engine::Templates::Instantiate(UIPrefabPath);
}

}  // namespace Quarn::GameEvent

/*
 * Joins the crop's record to the world: the clock, sounds, items, the mound and the stored row.
 * Start launches a coroutine that dries the mound and, at the mature time, makes the grown object
 * and then deletes this one. Watering and fertilizing change the record through FarmRules and then
 * rewrite the row. Harvest hands the items to the loot presentation first and deletes mound and
 * crop only once they are accepted. The mound is not held by pointer but looked up by the id in
 * the record when needed.
 */
#include "field/farm/FieldCrop.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldObject.h"
#include "field/farm/FarmItemChoice.h"
#include "field/farm/FieldDirtMound.h"
#include "items/Item.h"
#include "items/ItemGen.h"
#include "items/Storage.h"
#include "items/artifacts/ArtifactUtil.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"

namespace Quarn::Field {

namespace {

std::int64_t Now() {
    return UnixTime::Now();
}

void Play(const char* path, float volume) {
    Locator::GetSpeaker().PlaySound(path, volume);
}

}  // namespace

int FieldCrop::GetSeasonQualityCorrection(CropType cropType, Season season) {
    return FarmRules::SeasonQualityCorrection(cropType, season, Engine::Random::Global());
}

float FieldCrop::GetSeasonMatureTimeRateCorrection(CropType cropType, Season season) {
    return FarmRules::SeasonMatureTimeRate(cropType, season);
}

std::optional<glm::vec3> FieldCrop::CorrectMatureScale(CropType cropType) {
    return FarmRules::MatureScale(cropType, Engine::Random::Global());
}

// Clears both cool-downs and the matured flag, so a caller making a grown crop sets the flag
// afterwards, as MakeMaturedObject does. The prefab path is left as it was.
void FieldCrop::Init(std::int64_t parentDirtMoundID, std::int32_t matureTime, int quality, int level, int rarity,
                     CropType cropType, std::vector<std::string> cropEffectStrList) {
    param.parentDirtMoundID = parentDirtMoundID;
    param.matureTime = matureTime;
    param.nextWaterTime = 0;
    param.nextFertilizeTime = 0;
    param.isMatured = false;
    param.quality = quality;
    param.level = level;
    param.rarity = rarity;
    param.cropTypeStr = std::string(Engine::EnumName(cropType));
    param.cropEffectStrList = std::move(cropEffectStrList);
}

void FieldCrop::AddCropEffect(CropEffect effect) {
    FarmRules::AddCropEffect(param, effect);
}

FieldCrop* FieldCrop::MakeMaturedObject() {
    Engine::Log::Info("成長オブジェクト生成");
    const CropType kind = GetCropType();
    const std::string& path = MaturedCropModelDict.at(kind);
    FieldObject* made = FieldObject::MakeInstance(path, Owner().Position(), glm::vec3(0.0f));
    if (!made) return nullptr;
    auto* grown = made->Owner().GetComponent<FieldCrop>();
    if (!grown) {
        Engine::Log::Error("the ripe crop {} carries no crop", path);
        return nullptr;
    }
    // The effects are carried over because the seeds are drawn from the grown crop's record; the
    // mature time of 0 lets Harvest pass at any clock time.
    grown->Init(param.parentDirtMoundID, 0, param.quality, param.level, param.rarity, kind, param.cropEffectStrList);
    grown->param.isMatured = true;
    if (auto scale = CorrectMatureScale(kind)) made->Owner().SetLocalScale(*scale);
    // Stored last, once the record, flag and scale are in place.
    made->Insert2DB(path);
    return grown;
}

std::string FieldCrop::GenDetailText() const {
    return FarmRules::DetailText(param, Now());
}

std::string FieldCrop::GetName4InteractiveUI() const {
    return FarmRules::MenuTitle(param, Now());
}

// Strictly less, so an actor at exactly 1.5 is out of reach.
bool FieldCrop::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) < ReachDistance;
}

void FieldCrop::Check() {
    const bool glasses = Quarn::ArtifactUtil::Has(Quarn::ArtifactUtil::GlassesOfMisayairu);
    Utility::Toast(FarmRules::CheckText(param, Now(), glasses));
}

std::vector<FieldObject::InteractType> FieldCrop::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    // The same list at any stage; Harvest and Water test the time themselves.
    return {T::move, T::check, T::water, T::fertilize, T::harvest};
}

void FieldCrop::Harvest() {
    // Tests the time, not the flag, so a crop that is due can be harvested before the growth check
    // has replaced it.
    if (Now() < param.matureTime) {
        Utility::TransToast("Field/you_cannot_harvest_yet");
        Play(SpeakerPaths::ngSE2, 0.4f);
        return;
    }
    auto* loot = Item::Loot::LootManager::Instance();
    if (!loot) return;
    const CropType kind = GetCropType();
    // One crop comes first, then a seed for each quality drawn, possibly none. Seeds take level
    // and rarity from the crop but have a quality of their own.
    std::vector<Item::ItemDict> items{ItemGen::GenCrop(param.level, param.rarity, param.quality, kind)};
    for (int quality : FarmRules::HarvestSeedQualities(param, Engine::Random::Global()))
        items.push_back(ItemGen::GenCropSeed(param.level, param.rarity, quality, kind));
    // Another presentation on view refuses it; the crop then waits, still harvestable.
    if (!loot->GetSpecificItems(items, Item::Loot::HowGot::none, false)) return;
    // The mound goes together with its crop. When none is found this is only logged, and the crop
    // is still removed below.
    if (FieldDirtMound* mound = FindMound())
        mound->Owner().GetComponent<FieldObject>()->Delete(true);
    else
        Engine::Log::Warning("IDに合致する土盛りが見つかりませんでした id: {}", param.parentDirtMoundID);
    Owner().GetComponent<FieldObject>()->Delete(true);
}

void FieldCrop::Water() {
    const std::int64_t now = Now();
    // Tested here as well as in the menu's CanWater, since only this test refuses a crop that is
    // already due.
    if (!FarmRules::WaterTakes(param, now)) return;
    Play(SpeakerPaths::StoneOnWaterSE, 0.4f);
    // Must come before Rewrite, so that the row receives the new times.
    FarmRules::ApplyWater(param, now);
    Rewrite();
    SetMoundWet(true);
}

bool FieldCrop::UseCropChecker(std::int64_t itemID) {
    Utility::Toast(GenDetailText());
    Storage::SubItemByID(itemID, 1);
    return true;
}

// Resolves the item first, so an unknown one returns before the record, the row or the stock is
// touched. After that it shows the effect, changes the record, uses up one item and rewrites the
// row.
bool FieldCrop::Fertilize(std::int64_t itemID) {
    const auto fertilizer = FarmRules::FertilizerByName(Item::Item::GetOwnItemInfoByID(itemID).name);
    if (!fertilizer) {
        Engine::Log::Error("invalid fertilizer");
        return false;
    }
    // The effect is made under the crop and centred on it, and is destroyed after its 5 seconds.
    // If it cannot be made, the fertilizer still works.
    if (Engine::Object* effect = Engine::Templates::Instantiate(FertilizerEffectPath, &Owner())) {
        effect->SetLocalPosition(glm::vec3(0.0f));
        Engine::Object::Destroy(*effect, FertilizerEffectSec);
    }
    Play(SpeakerPaths::cureSE, 0.4f);
    const std::int64_t now = Now();
    FarmRules::ApplyFertilizer(param, *fertilizer, now);
    Storage::SubItemByID(itemID, 1);
    Rewrite();
    return true;
}

void FieldCrop::SelectFertilizer() {
    FarmItemChoice::Open(G::ItemType::fertilizer);
}

bool FieldCrop::CanFertilize() {
    return FarmRules::CanFertilize(param, Now());
}

bool FieldCrop::CanWater() {
    return FarmRules::CanWater(param, Now());
}

// Stores a designer's crop under its prefab path, so record and path must be set beforehand. There
// are no random values to fall back on, hence the throw.
void FieldCrop::SetParam4Spawn(int) {
    if (!useSceneParam) throw std::logic_error("ランダムパラメータによる生成処理は実装されていません");
    Owner().GetComponent<FieldObject>()->Insert2DB(prefabPath);
}

void FieldCrop::Start() {
    if (param.isMatured) return;
    // The wet look is not stored, so it is worked out again from nextWaterTime when the crop
    // starts.
    if (FarmRules::ShowsWet(param, Now())) SetMoundWet(true);
    StartRoutine(GrowthCheck());
}

// Compares clock times instead of counting waits, so time passed while the crop was not running
// counts too. A crop due at 1003 and checked at 1000 and 1005 ripens at the second check.
Engine::Routine FieldCrop::GrowthCheck() {
    for (;;) {
        const std::int64_t now = Now();
        // Tested on each pass ahead of the growth test, so the mound dries at the first check
        // after the cool-down, while the crop goes on growing.
        if (isWet && now >= param.nextWaterTime) SetMoundWet(false);
        if (param.isMatured) co_return;
        if (now < param.matureTime) {
            co_await Engine::Seconds(MatureCheckWait);
            continue;
        }
        param.isMatured = true;
        // The grown object copies this one's position and record, so the deletion has to follow.
        MakeMaturedObject();
        Owner().GetComponent<FieldObject>()->Delete(true);
        co_return;
    }
}

FieldDirtMound* FieldCrop::FindMound() const {
    if (param.parentDirtMoundID < 0) return nullptr;
    for (FieldDirtMound* mound : Engine::World::Get().FindObjectsOfType<FieldDirtMound>()) {
        const FieldObject* object = mound->Owner().GetComponent<FieldObject>();
        // A mound already queued for destruction can still turn up in the search and is passed
        // over.
        if (object && object->ObjID() == param.parentDirtMoundID && !mound->Owner().IsDestroyQueued()) return mound;
    }
    return nullptr;
}

void FieldCrop::SetMoundWet(bool wet) {
    // Noted even when no mound is found; GrowthCheck reads it to clear the wet look once instead
    // of on every pass.
    isWet = wet;
    if (FieldDirtMound* mound = FindMound()) mound->SetWet(wet);
}

void FieldCrop::Rewrite() {
    // Without a FieldObject beside it the crop has no row to update, and the change stays in
    // memory.
    if (auto* object = Owner().GetComponent<FieldObject>()) object->UpdateJSON2DB();
}

}  // namespace Quarn::Field

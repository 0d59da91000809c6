/*
 * Turns taps on a gatherable into counted blows and the last blow into loot. WorkOf and PrefabPath
 * hold what differs by kind; Click runs the checks, counts the blow and calls TryTakeMaterial once
 * the kind's number is reached. Hunger is charged there in one sum, after the loot manager has
 * accepted. The count lives in this object alone, so a material placed again from its row starts
 * from zero.
 */
#include "worldmap/MapMaterial.h"

#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "items/loot/LootManager.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/ui/Label.h"
#include "player/PlayerManager.h"
#include "player/effects/IPlayerEffectHook.h"
#include "player/effects/food/HungryEffect.h"
#include "story/quests/QuestManager.h"

// A kind left out of the switch has no work: Click then logs a warning and the object cannot be
// gathered. A new gatherable kind needs an entry here and, for its own model, one in PrefabPath.
std::optional<MapMaterial::Work> MapMaterial::WorkOf(Type t) {
    switch (t) {
        case Type::crystal_s:
        case Type::glass_crystal_s:
            return Work{1, SpeakerPaths::pickStoneSE};
        case Type::crystal_l:
            return Work{3, SpeakerPaths::pickStoneSE};
        case Type::rock:
            return Work{5, SpeakerPaths::pickStoneSE};
        case Type::pine_tree:
        case Type::snow_tree:
        case Type::palm1:
        case Type::palm2:
            return Work{5, SpeakerPaths::cutTreeSE};
        case Type::mushroom_b:
            return Work{3, SpeakerPaths::impactSE};
        case Type::mushroom_l:
            return Work{1, SpeakerPaths::impactSE};
    }
    return std::nullopt;
}

std::string_view MapMaterial::PrefabPath(Type t) {
    switch (t) {
        case Type::crystal_s:
            return "Prefabs/Material/crystal_s";
        case Type::crystal_l:
            return "Prefabs/Material/crystal_l";
        case Type::pine_tree:
            return "Prefabs/Material/pine_tree";
        case Type::rock:
            return "Prefabs/Material/rock";
        case Type::mushroom_b:
            return "Prefabs/Material/mushroom_b";
        case Type::mushroom_l:
            return "Prefabs/Material/mushroom_l";
        case Type::snow_tree:
            return "Prefabs/Material/snow_tree";
        case Type::glass_crystal_s:
            return "Prefabs/Material/glass_crystal_s";
        case Type::palm1:
            return "Prefabs/Material/PalmTree1";
        case Type::palm2:
            return "Prefabs/Material/PalmTree2";
    }
    return kDummyPath;
}

Engine::Object* MapMaterial::GenObject(Type t, const glm::vec3& pos, Engine::Object* parent) {
    const std::string_view path = PrefabPath(t);
    Engine::Object* made = Engine::Templates::Instantiate(path, pos, glm::quat(1, 0, 0, 0), parent);
    if (made && path == kDummyPath)
        if (auto* label = made->GetComponentInChildren<Engine::Ui::Label>(true))
            label->SetText(std::string(Engine::EnumName(t)));
    return made;
}

void MapMaterial::Init(std::int64_t id, float lat, float lon, Type mType, std::int32_t expireTime) {
    SetRow(id, lat, lon, expireTime, G::MapObjectType::material);
    materialType_ = mType;
    clickCount_ = 0;
    if (Engine::World::Get().ActiveScene().Name() == G::MapSceneName) StartRoutine(AutoExpire());
}

namespace {

// No hook, no hunger effect or one already being removed all count as not starving; otherwise
// level 2 alone blocks the tap.
bool IsStarving() {
    IPlayerEffectHook* hook = Locator::GetPlayerEffectHook();
    auto* hungry = hook ? hook->GetEffect<PlayerEffect::HungryEffect>() : nullptr;
    return hungry && !hungry->IsRemoving() && hungry->Level() == 2;
}

}  // namespace

void MapMaterial::Click() {
    if (!InReach()) return;
    if (RefuseWhenDisturbed()) return;
    // Comes before the HP check, so a player who is both starving and out of HP sees just the
    // hunger toast.
    if (IsStarving()) {
        Utility::TransToast("etc/too_hungry", true, std::string(SpeakerPaths::ngSE1));
        return;
    }
    if (RefuseWithoutHP()) return;
    if (std::optional<Work> work = WorkOf(materialType_)) {
        ++clickCount_;
        Locator::GetSpeaker().PlaySound(work->sound, 0.4f);
        // The blow shakes it; the last one takes it away.
        if (auto* animator = Owner().GetComponent<Engine::Animator>()) animator->Play("hit");
        // After a refusal the count has gone back by one, so the next tap tries again: a rock goes
        // 5, 4, then 5. The count is raised before this test, which lets a kind of one tap go at
        // the first.
        if (clickCount_ >= work->taps) TryTakeMaterial();
    } else {
        Engine::Log::Warning("Warning: this decoration({}) type object has no event", Engine::EnumName(materialType_));
    }
    // Also reached by the gathering tap. The call is static and needs nothing of the object that
    // TryTakeMaterial may just have destroyed.
    RaiseNearEnemies(20, 49, kNoticeHalfSize);
}

bool MapMaterial::TryTakeMaterial() {
    auto* loot = Quarn::Item::Loot::LootManager::Instance();
    // The loot manager is asked first because it can refuse; the quest, the row and the object
    // must stay untouched until it has accepted.
    if (!loot || !loot->GetMapMaterial(kLootRarity, seed_, materialType_)) {
        --clickCount_;
        return false;
    }
    Quarn::Quest::QuestManager::TryClearActiveQuestByName("tutorial_harvest");
    UpdateJSONValue(id_, "alive", "0");
    Engine::Object::Destroy(Owner());
    // Charges all blows together: a rock of 5 taps costs 5 times -6, so -30.
    if (PlayerManager* player = Locator::GetPlayerManager()) player->AddHunger(kHungerPerTap * clickCount_);
    return true;
}

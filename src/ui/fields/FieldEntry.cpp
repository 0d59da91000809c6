/*
 * Decides whether a field may be entered and, once it may, starts its scene. A caller first runs
 * one of the two refusal checks, which change nothing and return the first failing reason or
 * nullopt, then hands the record to EnterField. EnterField looks only at the field and scene
 * names, not at hit points or opening time, and passes the record on through the static
 * FieldManager::staticFieldParam.
 */
#include "ui/fields/FieldEntry.h"

#include "app/registry/Locator.h"
#include "app/registry/SceneChangeService.h"
#include "field/FieldManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "player/PlayerManager.h"

namespace Quarn::UI::Fields {

std::optional<EntryRefusal> EnterRefusal(const std::optional<FieldDB::FieldParam>& record, std::int64_t now, int hp) {
    if (!record) return EntryRefusal{"etc/the_dungeon_dose_not_exist"};
    // The opening second itself is allowed: with canEnterTime 1000, a now of 940 gives a wait of
    // 60, and a now of 1000 passes.
    if (now < record->canEnterTime) return EntryRefusal{"Field/cannot_enter_yet", record->canEnterTime - now};
    if (hp <= 0) return EntryRefusal{"etc/need_recover_hp_to_do_the_action"};
    return std::nullopt;
}

std::optional<EntryRefusal> WarpRefusal(bool inUnconqueredDungeon, int hp,
                                        const std::optional<FieldDB::FieldParam>& record, std::int64_t now) {
    if (inUnconqueredDungeon) return EntryRefusal{"etc/cannot_use_here"};
    if (hp <= 0) return EntryRefusal{"etc/need_recover_hp_to_do_the_action"};
    // An expired record gets the same term as a missing one; testing for the missing one first
    // keeps IsExpiredAt off an empty optional.
    if (!record || record->IsExpiredAt(now)) return EntryRefusal{"etc/the_dungeon_dose_not_exist"};
    if (now < record->canEnterTime) return EntryRefusal{"Field/cannot_enter_yet", record->canEnterTime - now};
    return std::nullopt;
}

bool EnterField(const FieldDB::FieldParam& record, const std::function<void()>& beforeLoad) {
    if (!FieldDB::IsSafeFieldName(record.fieldName)) {
        Engine::Log::Error("the field name \"{}\" names no file of the field folder; it is not entered",
                           record.fieldName);
        return false;
    }
    if (!Engine::World::Get().HasScene(record.sceneName)) {
        Engine::Log::Error("the field {} names the scene {}, which the game does not have", record.fieldName,
                           record.sceneName);
        return false;
    }
    if (PlayerManager* player = Locator::GetPlayerManager()) player->UpdateWPRecord();
    if (beforeLoad) beforeLoad();
    // Written after both name checks and before the scene change, so a refused call leaves the
    // previous field's parameters in place.
    Quarn::Field::FieldManager::staticFieldParam = record;
    Quarn::Scene::SceneChangeService(record.sceneName).CahangeScene();
    return true;
}

}  // namespace Quarn::UI::Fields

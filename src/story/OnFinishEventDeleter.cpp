/*
 * Clears a finished mini event away: first its record in MiniEventDB, then the symbol that started
 * it, on the map or in a field. One of the three Init functions must have run before; it stores
 * the event's id and the kind of symbol, and Delete() branches on that kind. The symbols are held
 * by handles, so one that is already gone is passed over.
 */
#include "story/OnFinishEventDeleter.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "field/FieldObject.h"
#include "platform/core/Log.h"
#include "story/minievents/MiniEventDB.h"
#include "worldmap/MapObject.h"

void OnFinishEventDeleter::Init4MapEventSymbol(Engine::Object* delTarget, std::int64_t mapObjID, std::int64_t eventID) {
    deleteTargetObj_ = delTarget;
    mapObjID_ = mapObjID;
    eventID_ = eventID;
    symbolType_ = SymbolType::map;
    initialized_ = true;
}

void OnFinishEventDeleter::Init4FieldEventSymbol(Quarn::Field::FieldObject* delFieldObject, std::int64_t eventID) {
    delTargetFieldObj_ = delFieldObject;
    eventID_ = eventID;
    symbolType_ = SymbolType::field;
    initialized_ = true;
}

void OnFinishEventDeleter::Init4NoEventSymbol(std::int64_t eventID) {
    eventID_ = eventID;
    symbolType_ = SymbolType::none;
    initialized_ = true;
}

void OnFinishEventDeleter::Delete() {
    if (DontDelEvent) return;
    // The developer's switch is tested first, so while it is on even a deleter without an Init
    // returns quietly.
    if (!initialized_) throw std::logic_error("初期化関数が必要です");
    MiniEventDB::Delete(eventID_, true);
    switch (symbolType_) {
        case SymbolType::none:
            return;
        case SymbolType::field:
            if (auto* symbol = delTargetFieldObj_.Get()) symbol->Delete();
            return;
        case SymbolType::map: {
            if (Engine::Object* symbol = deleteTargetObj_.Get()) Engine::Object::Destroy(*symbol);
            // The row stays until it expires, marked so that the map no longer places it. A row that expired
            // while the event ran has gone already and is left so.
            const std::optional<std::string> json = MapObject::GetJSONByID(mapObjID_);
            if (!json) return;
            // The row is rewritten whole: ordered_json keeps the other keys in their order, and
            // only "isDeleted" is set.
            nlohmann::ordered_json record = nlohmann::ordered_json::parse(*json);
            record["isDeleted"] = "True";
            MapObject::UpdateJSON(mapObjID_, record.dump());
            return;
        }
    }
    Engine::Log::Warning("SymbolTypeが未指定です");
}

/*
 * Deletes map objects from the database first and then destroys their scene counterparts, matched
 * by id, so a database failure throws before any object is touched.
 */
#pragma once

#include <algorithm>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

// Objects of the map carry this tag; each of them must have a map-object component.
inline constexpr std::string_view kMapObjectTag = "MapObj";

template <class MapObjectT>
void DBHelper::DelemteMapObjectInSceneAndDB(std::string_view query, std::vector<DBValue> params) {
    const std::vector<std::int64_t> ids = DeleteMapObjectRows(query, std::move(params));
    for (Engine::Object* object : Engine::World::Get().FindAllWithTag(kMapObjectTag)) {
        auto* mapObject = object->GetComponent<MapObjectT>();
        if (!mapObject)
            throw std::logic_error(
                "MapObjectを継承したコンポーネントを持たないMapObjタグ付きのゲームオブジェクトがあります");
        // The loop runs over objects, not ids, so a deleted row without an object in the scene is
        // passed over.
        if (std::find(ids.begin(), ids.end(), mapObject->Id()) != ids.end()) Engine::Object::Destroy(*object);
    }
}

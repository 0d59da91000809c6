#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "field/FieldManager.h"
#include "field/FieldObject.h"
#include "items/loot/LootTest.h"
#include "platform/core/Object.h"
#include "platform/text/Localization.h"

// A field scene around a loot test: a field manager with its record (a shared cave dungeon by default), its object
// and storage databases, and the game's terms in English.
class FieldKindTest : public LootTest {
  protected:
    using FieldObject = Quarn::Field::FieldObject;
    using FieldManager = Quarn::Field::FieldManager;

    void SetUp() override {
        LootTest::SetUp();
        Engine::Localization::Load(std::filesystem::path(HM_SOURCE_DIR) / "content" / "terms");
        Engine::Localization::SetCurrent(Engine::Language::English);
        FieldDB::FieldParam param;
        param.fieldName = "cave_dungeon3.77";
        param.type = FieldManager::FieldType::cave_dungeon;
        param.state = FieldManager::FieldState::share;
        param.seed = 77;
        param.level = 6;
        param.rarity = 3;
        field_ = &Engine::Object::Create("FieldManager").AddComponent<FieldManager>();
        field_->SetFieldParam(param);
        std::filesystem::create_directories(FieldDB::ObjectDBFile(param.fieldName).parent_path());
        FieldManager::CreateFieldObjectTable(FieldManager::CurrentFieldDBPath());
        Storage::CreateStorageTable(FieldStorage());
    }

    static std::string FieldStorage() { return FieldManager::GetFullPath4AccessFieldStorageDB(false); }
    static std::vector<Quarn::Field::FieldObjectInfo> Rows() {
        return FieldManager::GetFieldObjectInfoArrayFromDB(FieldManager::CurrentFieldDBPath());
    }
    // An object of that kind with its field object, at a place, stored when asked.
    template <class Kind>
    Kind& Make(FieldObject::Type type, glm::vec3 at = glm::vec3(0.0f), bool store = true) {
        Engine::Object& o = Engine::Object::Create(std::string(Engine::EnumName(type)));
        o.SetPosition(at);
        auto& fieldObject = o.AddComponent<FieldObject>();
        auto& kind = o.AddComponent<Kind>();
        fieldObject.Init(-1, type, "");
        if (store) fieldObject.Insert2DB("Prefabs/Field/Test");
        return kind;
    }
    bool Toasted(std::string_view term) const {
        const std::string text = Engine::Localization::Translate(term);
        return std::find(toast_->texts.begin(), toast_->texts.end(), text) != toast_->texts.end();
    }

    FieldManager* field_ = nullptr;
};

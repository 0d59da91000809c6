/*
 * Opens crafting windows for the workbenches and the forge, and gives the forge and the singing
 * tree a store of their own. The workbenches share their behaviour through FieldWorkbench and
 * differ in item name, prefab and window. A store is addressed by a place name built from the
 * object's row ID and item name, and the same name serves for opening it, reading it and checking
 * that it is empty before removal. Fire and notes are hidden in Awake and shown later by Use and
 * Play.
 */
#include "field/devices/FieldWorkshop.h"

#include <nlohmann/json.hpp>

#include "app/config/G.h"
#include "app/random/RandomFunctions.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerOverwriter.h"
#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/devices/FieldStorages.h"
#include "field/devices/Placeables.h"
#include "items/Item.h"
#include "items/kinds/MelodyApple.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "windows/craft/StationCraftUI.h"
#include "windows/devices/MagickForgeUI.h"

namespace Quarn::Field::Device {

namespace {

// Gives -1 when the component's object has no FieldObject; Play treats any negative ID as a tree
// that owns no store.
std::int64_t RowID(const Engine::Component& kind) {
    auto* fieldObject = kind.Owner().GetComponent<FieldObject>();
    return fieldObject ? fieldObject->ObjID() : -1;
}

void InitBigCraft(Engine::Object& window) {
    // A window without a GeneralCraftUI is left as it is.
    if (auto* ui = window.GetComponent<GeneralCraftUI>()) ui->Init({GeneralCraftUI::CraftType::big_craft});
}

}  // namespace

// ---- the workbenches ----

bool FieldWorkbench::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldWorkbench::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::use_device, T::dump};
}

std::string FieldWorkbench::GetName() const {
    // The item name doubles as the translation key: small_workbench is looked up as
    // Item/small_workbench. Renaming the constant therefore changes the label as well as the item
    // that Dump asks for.
    return Utility::Translate(std::string("Item/") + itemName_, true);
}

void FieldWorkbench::Dump() {
    Placeable::Remove(*this, itemName_);
}

// Movement is stopped and the bench's interaction closed before the window appears. The result can
// be null, so a caller that sets the window up must test it.
Engine::Object* FieldWorkbench::OpenWindow(const char* prefabPath) {
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    return Engine::Templates::Instantiate(prefabPath, Engine::World::Get().Find("Canvases"));
}

void FieldSmallWorkbench::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID);
}

void FieldSmallWorkbench::Use() {
    OpenWindow(UIPrefabPath);
}

void FieldBigWorkbench::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID);
}

void FieldBigWorkbench::Use() {
    // The general craft window lists the big recipes once it has its craft types.
    if (Engine::Object* made = OpenWindow(UIPrefabPath)) InitBigCraft(*made);
}

// ---- the magic forge ----

void FieldMagickForge::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID);
}

void FieldMagickForge::Awake() {
    // The fire is found by the name of its node in the prefab. If that node is missing, the handle
    // stays empty and Use skips the fire.
    if (Engine::Object* fire = Owner().FindDeep("hearth_fire")) {
        meshEffect = Engine::Handle<Engine::Object>(*fire);
        fire->SetActive(false);
    }
}

std::string FieldMagickForge::PlaceName() const {
    // The row ID keeps two forges apart: row 42 gives 42:magick_forge. The name is built anew on
    // each call, so it follows the row ID the object has at that moment.
    return FieldStorage::FieldStorageUtility::GenPlaceName(RowID(*this), ItemName);
}

bool FieldMagickForge::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldMagickForge::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::storage, T::use_device, T::dump};
}

std::string FieldMagickForge::GetName() const {
    return Utility::Translate("Item/magick_forge", true);
}

void FieldMagickForge::Use() {
    if (FieldManager* field = FieldManager::Instance()) {
        field->StopPlayerMove();
        field->DeactivateInteract(&Owner());
    }
    // The window gets the same place and database that UseStorage opens, so fragments stored there
    // are the ones it works with.
    if (Engine::Object* made = Engine::Templates::Instantiate(UIPrefabPath))
        if (auto* ui = made->GetComponent<MagickForgeUI>()) ui->Init(PlaceName(), Placeable::FieldStorageDB());
    Locator::GetSpeaker().PlaySound(SpeakerPaths::fireSE2, 0.4f);
    // Nothing here puts the fire out again, so later uses find it active and leave it alone.
    if (meshEffect && !meshEffect->ActiveSelf()) meshEffect->SetActive(true);
}

void FieldMagickForge::UseStorage() {
    // The filter compares the type by its enum name, because the item information holds it as
    // text. Only equipment_flagment passes.
    Placeable::OpenStorage(*this, StorageUIPrefabPath, Capacity(), PlaceName(),
                           [](const Quarn::Item::Item::ItemInfo& info) {
                               return info.type == Engine::EnumName(G::ItemType::equipment_flagment);
                           });
}

void FieldMagickForge::Dump() {
    // Passing the place name makes Remove refuse while fragments are still inside.
    Placeable::Remove(*this, ItemName, PlaceName());
}

// ---- the singing tree ----

void FieldSingingTree::Put(std::int64_t itemID) {
    Placeable::Put(PrefabPath, itemID);
}

void FieldSingingTree::Awake() {
    // The notes start hidden and are shown only when Play has found a melody, so this has to run
    // before Start.
    if (Engine::Object* notes = Owner().FindDeep("notes")) {
        musicalNode = Engine::Handle<Engine::Object>(*notes);
        notes->SetActive(false);
    }
}

void FieldSingingTree::Start() {
    Play();
}

std::string FieldSingingTree::PlaceName() const {
    return FieldStorage::FieldStorageUtility::GenPlaceName(RowID(*this), ItemName);
}

bool FieldSingingTree::IsReach(const glm::vec3& actorPos) {
    return Placeable::InReach(Owner(), actorPos, ReachDistance);
}

std::vector<FieldObject::InteractType> FieldSingingTree::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::storage, T::play_sound, T::dump};
}

std::string FieldSingingTree::GetName() const {
    return Utility::Translate("Item/singing_tree", true);
}

void FieldSingingTree::UseStorage() {
    // Only melody apples pass the filter, which fits Play, as it picks from everything kept in
    // this place.
    Placeable::OpenStorage(*this, StorageUIPrefabPath, DefaultCapacity, PlaceName(),
                           [](const Quarn::Item::Item::ItemInfo& info) {
                               return info.type == Engine::EnumName(G::ItemType::melody_apple);
                           });
}

void FieldSingingTree::Dump() {
    Placeable::Remove(*this, ItemName, PlaceName());
}

// Picks one stored apple at random, reads its melody type by name and replaces the field's music
// with the matching track. Every early return leaves both the music and the notes as they were.
void FieldSingingTree::Play() {
    // A tree that is not stored yet (being placed) owns no place.
    if (RowID(*this) < 0) return;
    const auto apples = Quarn::Item::Item::GetAllItemInfo(Placeable::FieldStorageDB(), PlaceName());
    // RandomChoice needs at least one entry, so an empty tree stops here.
    if (apples.empty()) return;
    const Quarn::Item::Item::ItemInfo& apple = Utility::RandomChoice(apples);
    const auto melody = Quarn::Item::Item::GetFieldFromItemInfoJson(apple, "melody_type");
    if (!melody) return;
    // The melody is stored as text, so a name that matches no enum value is logged and skipped
    // before the track is looked up.
    const auto type = Engine::ParseEnum<MelodyApple::MelodyType>(*melody);
    if (!type) {
        Engine::Log::Warning("singing tree: no melody called '{}'", *melody);
        return;
    }
    // Each MelodyType needs an entry in MelodyBGMDict, so a new melody has to be added there too.
    SpeakerOverwriter::OverwriteBGM(std::string(MelodyApple::MelodyBGMDict.at(*type)), true, true);
    if (musicalNode) musicalNode->SetActive(true);
}

std::string FieldSingingTree::DumpJSON() {
    nlohmann::ordered_json j;
    j["isAutoPlay"] = param.isAutoPlay;
    j["melodyType"] = param.melodyType;
    return j.dump();
}

// Missing keys fall back to the defaults of Param; the key names must stay the same as in
// DumpJSON.
void FieldSingingTree::LoadJSON(const std::string& json) {
    const auto j = nlohmann::ordered_json::parse(json);
    param.isAutoPlay = j.value("isAutoPlay", false);
    param.melodyType = j.value("melodyType", std::string());
}

}  // namespace Quarn::Field::Device

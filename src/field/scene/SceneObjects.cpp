/*
 * Builds engine objects from a parsed YAML document, addressing each description by its JSON
 * pointer. BuildList hands list entries to Build, which gets an object from Make and passes it to
 * Apply; Apply sets the fields and calls BuildList again for children, so the tree is built from
 * parent to child. Templates enter at Apply with a root that already exists. Faults go through
 * Problem into the caller's list, and building carries on with a fallback or without the faulty
 * part. The document and that list are held by reference and must outlive the builder.
 */
#include "field/scene/SceneObjects.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "field/FieldObject.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/SceneError.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/model/Animator.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace Quarn::Field::Scene {
namespace {

using Json = nlohmann::ordered_json;

// The fields an object description may have; Apply reports others as unknown, so a new field must
// be added here too. Some, such as name, model and repeat, are listed though Build and Make are
// what read them.
const std::vector<std::string_view> kObjectKeys{"name",      "tag",         "layer",  "active",   "at",     "rot",
                                                "yaw",       "scale",       "model",  "template", "state",  "collider",
                                                "colliders", "fieldObject", "access", "kind",     "params", "kinds",
                                                "children",  "repeat",      "nav",    "room"};

// Gives null when nothing is at the pointer; the contains test comes first because at() would
// throw. An empty pointer means the root of the document.
const Json* At(const Engine::YamlDocument& doc, std::string_view pointer) {
    const Json::json_pointer p{std::string(pointer)};
    return doc.Root().contains(p) ? &doc.Root().at(p) : nullptr;
}

std::string Join(std::string_view pointer, std::string_view key) {
    return fmt::format("{}/{}", pointer, key);
}

}  // namespace

// Adds the nearest named object to the message. For /objects/2/collider/box it tries that value,
// then /objects/2/collider, then /objects/2, and stops at the first mapping with a text name. The
// line still comes from the full pointer.
void SceneObjects::Problem(std::string_view pointer, std::string_view message) {
    std::string name;
    // The object's own name, or the name of the object the pointer lies in.
    std::string at(pointer);
    while (!at.empty()) {
        if (const Json* o = At(doc_, at); o && o->is_object() && o->contains("name") && (*o)["name"].is_string()) {
            name = (*o)["name"].get<std::string>();
            break;
        }
        // Cuts the last level off the pointer. The loop ends when nothing is left, so the
        // document's root is not asked for a name.
        at.erase(at.rfind('/'));
    }
    problems_.push_back(name.empty() ? fmt::format("{}: {}", doc_.Where(pointer), message)
                                     : fmt::format("{}: '{}': {}", doc_.Where(pointer), name, message));
}

namespace {

// Readers of one field of an object; a wrong value is a problem and gives the fallback.
struct Fields {
    // Both references are borrowed, so a reader is made on the stack for one description and
    // dropped with the call.
    SceneObjects& owner;
    const Json& object;
    std::string pointer;

    // Null means the key is missing, which the readers below accept silently; a key with a null
    // value still gives a pointer and is reported as a wrong type. When the value read from is not
    // a mapping, find gives end() and its fields count as missing.
    const Json* Get(std::string_view key) const {
        auto found = object.find(key);
        return found == object.end() ? nullptr : &*found;
    }
    std::string Text(std::string_view key, std::string fallback = {}) const {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_string()) {
            owner.Problem(Join(pointer, key), fmt::format("'{}' must be a text", key));
            return fallback;
        }
        return v->get<std::string>();
    }
    float Number(std::string_view key, float fallback) const {
        const Json* v = Get(key);
        if (!v) return fallback;
        // Whole numbers and fractions both pass, so 2 and 2.0 read alike.
        if (!v->is_number()) {
            owner.Problem(Join(pointer, key), fmt::format("'{}' must be a number", key));
            return fallback;
        }
        return v->get<float>();
    }
    bool Flag(std::string_view key, bool fallback) const {
        const Json* v = Get(key);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            owner.Problem(Join(pointer, key), fmt::format("'{}' must be true or false", key));
            return fallback;
        }
        return v->get<bool>();
    }
    // Takes a value already fetched, because scale may be a number or a list and its caller has to
    // look before choosing.
    glm::vec3 Vec3Of(const Json& v, std::string_view key, glm::vec3 fallback) const {
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number()) {
            owner.Problem(Join(pointer, key), fmt::format("'{}' must be a list of three numbers", key));
            return fallback;
        }
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    }
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback) const {
        const Json* v = Get(key);
        return v ? Vec3Of(*v, key, fallback) : fallback;
    }
};

// Makes at most one collider from a description. The shapes are tried in the order box, sphere,
// capsule, and the first one present decides.
void AddCollider(SceneObjects& owner, Engine::Object& object, const Json& spec, const std::string& pointer) {
    if (!spec.is_object()) {
        owner.Problem(pointer, "a collider is a mapping: box, sphere or capsule, with center and trigger");
        return;
    }
    Fields f{owner, spec, pointer};
    for (const auto& [key, value] : spec.items())
        if (key != "box" && key != "sphere" && key != "capsule" && key != "center" && key != "trigger")
            owner.Problem(Join(pointer, key), fmt::format("unknown collider field '{}'", key));
    const glm::vec3 center = f.Vec3("center", glm::vec3(0.0f));
    Engine::Collider* made = nullptr;
    if (spec.contains("box")) {
        // A malformed size is reported and the box is still added with sides of 1, so the rest of
        // the object can be built and checked.
        made = &object.AddComponent<Engine::BoxCollider>(center, f.Vec3("box", glm::vec3(1.0f)));
    } else if (spec.contains("sphere")) {
        made = &object.AddComponent<Engine::SphereCollider>(center, f.Number("sphere", 0.5f));
    } else if (const Json* capsule = f.Get("capsule")) {
        // The shape is nested here: radius and height are read from the capsule's own mapping, so
        // their problems point inside it.
        Fields c{owner, *capsule, Join(pointer, "capsule")};
        made = capsule->is_object() ? &object.AddComponent<Engine::CapsuleCollider>(center, c.Number("radius", 0.5f),
                                                                                    c.Number("height", 2.0f))
                                    : nullptr;
        if (!made) owner.Problem(Join(pointer, "capsule"), "a capsule gives its radius and height");
    } else {
        owner.Problem(pointer, "a collider needs a box, a sphere or a capsule");
    }
    // Without a shape there is no collider to mark, so trigger is not read either.
    if (made && f.Flag("trigger", false)) made->SetIsTrigger(true);
}

// The pointer ends in /kind for the single form, or in /kinds/ and the kind's name for the mapping
// form. `where` is the text handed to the params to say where they come from.
void AddKind(SceneObjects& owner, Engine::Object& object, const std::string& name, const Json* params,
             const std::string& pointer, const std::string& where) {
    const FieldKind* kind = FieldKindRegistry::Find(name);
    if (!kind) {
        owner.Problem(pointer, fmt::format("unknown kind '{}'", name));
        return;
    }
    // Finds where the params stand, so an unknown one is reported at its own line: /objects/0/kind
    // loses its last 4 characters and becomes /objects/0/params. In the mapping form the params
    // lie directly at the pointer.
    const std::string paramsAt =
        pointer.ends_with("/kind") ? pointer.substr(0, pointer.size() - 4) + "params" : pointer;
    // Runs before the params are checked, so malformed params stop only the configuring.
    Engine::Component* component = FieldKindRegistry::Ensure(object, name);
    if (params && !params->is_null() && !params->is_object()) {
        owner.Problem(pointer, "the params of a kind are a mapping");
        return;
    }
    DesignerParams values(params ? *params : Json::object(), where);
    if (kind->configure) {
        // A throw from configure becomes a problem of this object. Returning then matters: params
        // it had not reached yet would otherwise be reported as unknown.
        try {
            kind->configure(*component, values);
        } catch (const std::exception& e) {
            owner.Problem(pointer, e.what());
            return;
        }
    }
    // Must follow configure, since what it left unread is how a misspelt parameter is found.
    for (const std::string& unread : values.Unread())
        owner.Problem(Join(paramsAt, unread), fmt::format("the kind {} has no parameter '{}'", name, unread));
}

}  // namespace

// The pointer must lead to an existing description, which Build has checked; the result of At is
// used without a test.
Engine::Object* SceneObjects::Make(std::string_view pointer, const std::string& name, Engine::Object* parent) {
    const Json& spec = *At(doc_, pointer);
    Fields f{*this, spec, std::string(pointer)};
    const std::string model = f.Text("model");
    const std::string path = f.Text("template");
    if (!model.empty() && !path.empty()) Problem(pointer, "an object comes from a model or a template, not both");
    Engine::Object* made = nullptr;
    // With both given, the template is used after the problem is noted. A model named Chest
    // becomes Models/Chest, while a template path is taken as written.
    const std::string from = !path.empty() ? path : model.empty() ? std::string{} : "Models/" + model;
    if (!from.empty()) {
        if (!Engine::Templates::Has(from)) {
            Problem(Join(pointer, path.empty() ? "model" : "template"),
                    fmt::format("there is no {} '{}'", path.empty() ? "model" : "template", from));
        } else {
            made = Engine::Templates::Instantiate(from, parent);
        }
    }
    // An unknown model or template still yields an empty object, so its fields and children are
    // built and their faults found in the same load.
    if (!made) made = &Engine::Object::Create(name, parent);
    made->SetName(name);
    return made;
}

// Expects a mapping at the pointer. The order of the steps counts: components come first, then
// kinds, children, the state and last the active flag. With `placed` true the position, turn and
// scale are left as they are.
void SceneObjects::Apply(std::string_view pointer, Engine::Object& object, bool placed) {
    const Json& spec = *At(doc_, pointer);
    const std::string ptr(pointer);
    Fields f{*this, spec, ptr};
    for (const auto& [key, value] : spec.items())
        if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
            Problem(Join(ptr, key), fmt::format("unknown field '{}'", key));
    if (!placed) {
        // Tested for presence first, so an object from a model or template keeps its own position
        // when the description gives none.
        if (spec.contains("at")) object.SetLocalPosition(f.Vec3("at", glm::vec3(0.0f)));
        if (spec.contains("rot") && spec.contains("yaw")) Problem(ptr, "give rot or yaw, not both");
        if (spec.contains("rot")) object.SetLocalEulerAngles(f.Vec3("rot", glm::vec3(0.0f)));
        // Runs after rot, so yaw wins when both are given; a yaw of 90 sets the angles 0, 90, 0.
        if (spec.contains("yaw")) object.SetLocalEulerAngles({0, f.Number("yaw", 0), 0});
        if (const Json* scale = f.Get("scale")) {
            if (scale->is_number())
                object.SetLocalScale(scale->get<float>());
            else
                object.SetLocalScale(f.Vec3Of(*scale, "scale", glm::vec3(1.0f)));
        }
    }
    if (spec.contains("tag")) object.SetTag(f.Text("tag"));
    if (f.Flag("room", false)) {
        for (const char* key : {"rot", "yaw", "scale"})
            if (spec.contains(key))
                Problem(Join(ptr, key),
                        "a room is neither turned nor scaled: its doorways are placed in the field's own frame");
        // A tag given in the description is kept; Room is just the default for a room.
        if (!spec.contains("tag")) object.SetTag("Room");
    }
    // Set before the children are built, so the recursive call reaches the parts a model or
    // template brought along and does not overwrite a layer set by a listed child.
    if (const Json* layer = f.Get("layer")) {
        if (layer->is_number_integer() && layer->get<int>() >= 0 && layer->get<int>() < 32)
            object.SetLayerRecursively(layer->get<int>());
        else
            Problem(Join(ptr, "layer"), "'layer' must be a whole number from 0 to 31");
    }
    // The single and the list form add up: an object with both gets the colliders of both.
    if (const Json* one = f.Get("collider")) AddCollider(*this, object, *one, Join(ptr, "collider"));
    if (const Json* many = f.Get("colliders")) {
        if (!many->is_array())
            Problem(Join(ptr, "colliders"), "'colliders' is a list of colliders");
        else
            for (std::size_t i = 0; i < many->size(); ++i)
                AddCollider(*this, object, (*many)[i], fmt::format("{}/colliders/{}", ptr, i));
    }
    if (const Json* nav = f.Get("nav")) {
        // A value that is not a text becomes an empty mode and ends in the same problem as an
        // unknown word.
        const std::string mode = nav->is_string() ? nav->get<std::string>() : std::string{};
        if (mode == "ignore")
            object.AddComponent<Engine::NavGeometry>(Engine::NavGeometryMode::Ignore);
        else if (mode == "meshes")
            object.AddComponent<Engine::NavGeometry>(Engine::NavGeometryMode::IncludeMeshes);
        else
            Problem(Join(ptr, "nav"), "'nav' is ignore or meshes");
    }
    if (spec.contains("fieldObject")) {
        const std::string typeName = f.Text("fieldObject");
        auto type = Engine::ParseEnum<FieldObject::Type>(typeName);
        if (!type) {
            Problem(Join(ptr, "fieldObject"), fmt::format("unknown field object type '{}'", typeName));
        } else {
            // A template may have brought a field object already; it is reused and given the new
            // type and access instead of adding a second one.
            auto* fieldObject = object.GetComponent<FieldObject>();
            if (!fieldObject) fieldObject = &object.AddComponent<FieldObject>();
            fieldObject->SetObjType(*type);
            fieldObject->SetCanAccess(f.Flag("access", true));
        }
    } else if (spec.contains("access")) {
        Problem(Join(ptr, "access"), "'access' belongs to a field object");
    }
    const std::string where = fmt::format("{} '{}'", doc_.Where(ptr), object.Name());
    // Kinds follow the colliders and the field object, so configure runs on an object that already
    // has them. The listed children do not exist yet at this point.
    if (spec.contains("kind")) {
        AddKind(*this, object, f.Text("kind"), f.Get("params"), Join(ptr, "kind"), where);
    } else if (spec.contains("params")) {
        Problem(Join(ptr, "params"), "'params' belong to a kind");
    }
    if (const Json* kinds = f.Get("kinds")) {
        if (!kinds->is_object())
            Problem(Join(ptr, "kinds"), "'kinds' maps kind names to their params");
        else
            for (const auto& [name, params] : kinds->items())
                AddKind(*this, object, name, &params, Join(Join(ptr, "kinds"), name), where);
    }
    // Goes back through Build for each child, with this object as the parent.
    if (spec.contains("children")) BuildList(Join(ptr, "children"), &object);
    if (spec.contains("state")) {
        const std::string state = f.Text("state");
        if (auto* animator = object.GetComponent<Engine::Animator>())
            animator->Play(state);
        else
            Problem(Join(ptr, "state"), "only a model plays a state");
    }
    // Comes last, so the object is switched off only once it is complete. A true value changes
    // nothing: it does not switch on an object that its template left inactive.
    if (spec.contains("active") && !f.Flag("active", true)) object.SetActive(false);
}

// Returns null when the entry is not a mapping or has no usable name. With a repeat it returns the
// first copy, and the others are reached through the parent.
Engine::Object* SceneObjects::Build(std::string_view pointer, Engine::Object* parent) {
    const Json* spec = At(doc_, pointer);
    if (!spec || !spec->is_object()) {
        Problem(pointer, "an object is a mapping of fields");
        return nullptr;
    }
    Fields f{*this, *spec, std::string(pointer)};
    const std::string name = f.Text("name");
    if (name.empty()) {
        Problem(pointer, "an object needs a name");
        return nullptr;
    }
    const Json* repeat = f.Get("repeat");
    if (!repeat) {
        Engine::Object* made = Make(pointer, name, parent);
        Apply(pointer, *made, false);
        return made;
    }
    // A row of copies: the first at the object's place, each next one a step further, named "<name> <n>".
    Fields r{*this, *repeat, Join(pointer, "repeat")};
    // The cast drops the fraction, so a count of 2.9 makes 2 copies.
    const int count = static_cast<int>(r.Number("count", 1));
    const glm::vec3 step = r.Vec3("step", glm::vec3(0.0f));
    for (const auto& [key, value] : repeat->items())
        if (key != "count" && key != "step") Problem(Join(Join(pointer, "repeat"), key), "a repeat has count and step");
    if (count < 1 || count > 500) Problem(Join(pointer, "repeat"), "a repeat makes 1 to 500 copies");
    Engine::Object* first = nullptr;
    // A count out of range is reported and then clamped: 0 makes one copy and 600 makes 500.
    for (int i = 0; i < std::clamp(count, 1, 500); ++i) {
        Engine::Object* made = Make(pointer, fmt::format("{} {}", name, i + 1), parent);
        Apply(pointer, *made, false);
        // Must follow Apply, which sets the position the step is added to. With at 1, 0, 0 and
        // step 2, 0, 0 the copies stand at x = 1, 3 and 5. The step counts in the parent's frame,
        // so the object's own turn does not bend the row.
        made->SetLocalPosition(made->LocalPosition() + step * static_cast<float>(i));
        if (!first) first = made;
    }
    return first;
}

void SceneObjects::BuildList(std::string_view pointer, Engine::Object* parent) {
    const Json* list = At(doc_, pointer);
    // A missing list or an empty key such as a bare "children:" means no objects and is no
    // problem.
    if (!list || list->is_null()) return;
    if (!list->is_array()) {
        Problem(pointer, "a list of objects is wanted here");
        return;
    }
    // The result of Build is not needed here: an entry that fails has reported itself, and the
    // next ones are still built.
    for (std::size_t i = 0; i < list->size(); ++i) Build(fmt::format("{}/{}", pointer, i), parent);
}

}  // namespace Quarn::Field::Scene

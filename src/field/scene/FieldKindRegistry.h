#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "field/scene/DesignerParams.h"
#include "platform/core/Object.h"

namespace Quarn::Field::Scene {

// The kinds of field objects by name, so that a scene or template file can name one ("kind: FieldChest") and give it
// the designer's values, and so that a row's type can bring its kind's component. Each kind registers once, in
// RegisterFieldKinds.
struct FieldKind {
    // Adds the kind's component to an object.
    std::function<Engine::Component&(Engine::Object&)> add;
    // The kind's component on an object, or nothing.
    std::function<Engine::Component*(const Engine::Object&)> find;
    // Applies the designer's values to the component; may be empty for a kind without any.
    std::function<void(Engine::Component&, DesignerParams&)> configure;
};

class FieldKindRegistry {
  public:
    // A second registration of a name replaces the first.
    static void Register(std::string name, FieldKind kind);
    // A component kind T; configure reads the designer's values into it.
    template <class T>
    static void Register(std::string name, std::function<void(T&, DesignerParams&)> configure = {}) {
        FieldKind kind;
        kind.add = [](Engine::Object& o) -> Engine::Component& { return o.AddComponent<T>(); };
        kind.find = [](const Engine::Object& o) -> Engine::Component* { return o.GetComponent<T>(); };
        if (configure)
            kind.configure = [configure](Engine::Component& c, DesignerParams& params) {
                configure(static_cast<T&>(c), params);
            };
        Register(std::move(name), std::move(kind));
    }

    static const FieldKind* Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // The kind's component on the object; added first when the object lacks it. Nothing for an unknown kind.
    static Engine::Component* Ensure(Engine::Object& object, std::string_view name);
    static std::vector<std::string> Names();
    static void Clear();
};

// Registers every kind the game knows. Idempotent; the game's start and the tests call it.
void RegisterFieldKinds();

}  // namespace Quarn::Field::Scene

#pragma once

#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace Quarn::Story {

// Makes the dialog of type D on the object called `name` the one that shows what follows; an empty name keeps the
// active one. `kind` names the dialog in the warning when no such object holds one.
template <class D>
void UseDialogNamed(const std::string& name, std::string_view kind) {
    if (name.empty()) return;
    Engine::Object* o = Engine::World::Get().Find(name);
    if (auto* dialog = o ? o->GetComponent<D>() : nullptr)
        D::SetActive(dialog);
    else
        Engine::Log::Warning("no {} dialog '{}'", kind, name);
}

}  // namespace Quarn::Story

#include "app/templates/LoadErrorDummy.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace Quarn::Asset {

Engine::Object& LoadErrorDummy::Create(std::string_view key) {
    Engine::Object* o = Engine::Templates::Has(kTemplatePath) ? Engine::Templates::Instantiate(kTemplatePath) : nullptr;
    // Also reached when the template exists but gives no instance. The bare object has no label,
    // so only its name carries the key.
    if (!o) o = &Engine::Object::Create(std::string(key));
    o->SetName(std::string(key));
    SetText(*o, key);
    return *o;
}

void LoadErrorDummy::SetText(Engine::Object& placeholder, std::string_view text) {
    if (auto* label = placeholder.GetComponentInChildren<LoadErrorText>(true)) label->text = std::string(text);
}

}  // namespace Quarn::Asset

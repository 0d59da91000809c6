/*
 * Builds the object that shows a load error from a template and writes the message into it.
 * RegisterTemplate has to run first for the template to be found.
 */
#include "items/LoadErrorDummyItemCreator.h"

#include <string>

#include "app/templates/LoadErrorDummy.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"

namespace Quarn::Item {

Engine::Object& LoadErrorDummyItemCreator::Create(std::string_view errorMessage) {
    Engine::Object* o = Engine::Templates::Instantiate(TemplatePath);
    // When no template comes back, a bare object of the same name stands in, so the returned
    // reference is bound to an object either way.
    if (!o) o = &Engine::Object::Create("OnErrorObject");
    Asset::LoadErrorDummy::SetText(*o, errorMessage);
    return *o;
}

void LoadErrorDummyItemCreator::RegisterTemplate() {
    Engine::Templates::Register(std::string(TemplatePath), [](Engine::Object& root) {
        root.SetName("OnErrorObject");
        Engine::Object::Create("ErrorText", &root).AddComponent<Asset::LoadErrorText>();
    });
}

}  // namespace Quarn::Item

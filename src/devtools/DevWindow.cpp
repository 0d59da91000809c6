/*
 * Makes the frame and the captions that developer screens share, returned as builder nodes to
 * which each caller adds its own children and steps.
 */
#include "devtools/DevWindow.h"

#include "platform/core/Object.h"
#include "platform/ui/Label.h"

namespace Quarn::Dev {

Engine::Build::WindowNode DevWindow(std::string name, std::string titleTerm, int sortOrder) {
    Engine::Build::WindowNode window(std::move(name));
    window.Title("")
        .PanelSize(kDevPanelWidth, 0)
        .SortOrder(sortOrder)
        .Closable([](Engine::Object& root) { Engine::Object::Destroy(root); })
        .After([titleTerm](Engine::Object& root) {
            // The title is built without words and gets its term here, once the label named
            // "Title" exists to be found.
            if (Engine::Object* title = root.FindDeep("Title"))
                title->GetComponent<Engine::Ui::Label>()->SetTerm(titleTerm);
        });
    return window;
}

Engine::Build::LabelNode DevCaption(std::string name, std::string term) {
    return Engine::Build::Label(std::move(name), "").Term(std::move(term)).Color("parchmentDim");
}

}  // namespace Quarn::Dev

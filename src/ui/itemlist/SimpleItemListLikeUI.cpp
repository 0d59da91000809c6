/*
 * Registers the plain list's row, amount stepper and window, and holds the wiring that the shop's
 * list shares. A window template gets its list component first, and WireListTemplate then points
 * that component at the title, OK button and row container by name and tells it which templates to
 * use for rows and steppers.
 */
#include "ui/itemlist/SimpleItemListLikeUI.h"

#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/itemlist/ItemListLooks.h"

namespace Quarn::UI::ItemList {

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

// NodeScroll and infoPanel are names from Looks::Window, and okButton comes from the button each
// caller passes to it, so a rename has to be made in both places.
void WireListTemplate(Object& window, AbstractItemListLikeUI& list, const char* nodePrefab,
                      const char* numInputPrefab) {
    if (Object* title = window.FindDeep("Title"))
        list.headerText = Engine::Handle<Ui::Label>(title->GetComponent<Ui::Label>());
    list.okButton = Engine::Handle<Object>(window.FindDeep("okButton"));
    Object* scroll = window.FindDeep("NodeScroll");
    list.nodeGridTrans = Engine::Handle<Object>(scroll ? scroll->Find("Content") : nullptr);
    list.nodePrefab = nodePrefab;
    list.numInputPrefab = numInputPrefab;
    // This list has no information line.
    if (Object* info = window.FindDeep("infoPanel")) info->SetActive(false);
}

void SimpleItemListLikeUI::RegisterTemplate() {
    Engine::Templates::Register(NodePrefabPath, Looks::Row("GeneralItemLikeNode").With([](Object& o) {
        o.AddComponent<GeneralItemLikeNodeUI>();
    }));
    // The shop's list names this stepper template too but does not register it, so this function
    // has to run for its steppers as well.
    Engine::Templates::Register(
        NumInputPrefabPath,
        Looks::Stepper("SimpleNumInputNode")
            .With([](Object& o) { o.AddComponent<SimpleNumInputNodeUI>(); })
            .After([](Object& o) {
                auto* input = o.GetComponent<SimpleNumInputNodeUI>();
                o.Find("MinusButton")->GetComponent<Ui::Button>()->Clicked.Add([input] { input->SubNum(1); });
                o.Find("PlusButton")->GetComponent<Ui::Button>()->Clicked.Add([input] { input->AddNum(1); });
            }));
    Engine::Templates::Register(
        PrefabPath, Looks::Window("GeneralItemListLikeCanvas", Build::Button("okButton", "").Term("UI/confirm"), 600)
                        .Closable([](Object& window) {
                            if (auto* list = window.GetComponent<AbstractItemListLikeUI>()) list->OnCloseButton();
                        })
                        .After([](Object& o) {
                            auto& list = o.AddComponent<SimpleItemListLikeUI>();
                            WireListTemplate(o, list, NodePrefabPath, NumInputPrefabPath);
                        }));
}

}  // namespace Quarn::UI::ItemList

/*
 * Describes the windows of the content download as templates and connects the content store to the
 * cache clearing and the music. No window opens here: DLCManager later instantiates the size
 * dialog and the progress panel by their template paths, so RegisterDlcWindows has to run before
 * the first download attempt. Each template's After step adds the window's component to the root;
 * for the two download panels it also finds the widgets by name and fills the component's handles.
 */
#include "online/dlc/DlcWindows.h"

#include "app/sound/Speaker.h"
#include "online/dlc/ContentBundles.h"
#include "online/dlc/DLProgressUI.h"
#include "online/dlc/DLSizeUI.h"
#include "online/dlc/StartSceneConfigUI.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"

namespace Quarn::QuarnDLC {

namespace {

namespace Build = Engine::Build;
using Engine::Object;

// Gives null both when no object has the name and when that object lacks a T. A handle set from
// null is empty, and the panels skip it without an error, so a misspelt name shows only as a text
// or bar that never changes.
template <class T>
T* Deep(Object& root, std::string_view name) {
    Object* found = root.FindDeep(name);
    return found ? found->GetComponent<T>() : nullptr;
}

// A centred panel of the theme that lies on the download canvas; the block panel goes behind it.
Build::GroupNode<Engine::Ui::Column> DialogPanel(std::string name) {
    const auto& theme = Engine::Ui::Theme::Get();
    auto panel = Build::Column(std::move(name)).Box(theme.panel).Padding(theme.padding).StretchChildren();
    panel.Dock(Engine::Ui::Align::Center).Size(900, 0);
    return panel;
}

// Both captions come from their terms until the manager's DLBtnText or DLQuitBtnText replaces them
// through the button's label.
void RegisterSizeDialog() {
    Engine::Templates::Register(DLSizeUI::kTemplatePath,
                                DialogPanel("DLSizeCanvas")
                                    .Children({
                                        Build::Label("confirmText").Align(Engine::Ui::Align::Center).Wrap(true),
                                        Build::Row("Buttons").Children({
                                            Build::Button("downloadBtn", "")
                                                .Term("DLC/dl_btn")
                                                .PreferredWidth(360)
                                                .OnClick(&DLSizeUI::OnDownloadBtn),
                                            Build::SecondaryButton("quitBtn", "")
                                                .Term("DLC/no_dl_btn")
                                                .PreferredWidth(360)
                                                .OnClick(&DLSizeUI::OnQuitBtn),
                                        }),
                                    })
                                    .After([](Object& root) {
                                        // The component has to sit on the root: DLCManager asks
                                        // the instantiated object itself for DLSizeUI and reports
                                        // SizeCheckFailed when it finds none.
                                        auto& ui = root.AddComponent<DLSizeUI>();
                                        ui.confirmText = Deep<Engine::Ui::Label>(root, "confirmText");
                                        ui.downloadBtn = root.FindDeep("downloadBtn");
                                        ui.quitBtn = root.FindDeep("quitBtn");
                                    }));
}

// Track is listed before progressImage and both stretch over Bar, so the fill lies on the track.
// The fill of 0 and the text "0.00%" are what UpdateProgress(0) would show, so the panel reads
// correctly before the first report.
void RegisterProgressPanel() {
    const auto& theme = Engine::Ui::Theme::Get();
    Engine::Templates::Register(
        DLProgressUI::kTemplatePath,
        DialogPanel("DLProgressCanvas")
            .Children({
                Build::Label("statusText").Term("DLC/downloading").Align(Engine::Ui::Align::Center),
                Build::Empty("Bar").PreferredHeight(40).Children({
                    Build::Image("Track").Stretch().Box(theme.slider.track),
                    Build::Image("progressImage")
                        .Stretch()
                        .Box(theme.slider.fill)
                        .Fill(Engine::Ui::FillMethod::Horizontal, 0),
                }),
                Build::Label("progressText", "0.00%").Align(Engine::Ui::Align::Center),
            })
            .After([](Object& root) {
                auto& ui = root.AddComponent<DLProgressUI>();
                ui.progressImage = Deep<Engine::Ui::Image>(root, "progressImage");
                ui.statusText = Deep<Engine::Ui::Label>(root, "statusText");
                ui.progressText = Deep<Engine::Ui::Label>(root, "progressText");
            }));
}

void RegisterConfigPanel() {
    Engine::Templates::Register(Quarn::UI::StartSceneConfigUI::kTemplatePath,
                                Build::Window("StartSceneConfigUI")
                                    .Title("")
                                    .Closable([](Object& window) {
                                        // Looked up when the window is closed, since the component
                                        // is added only in the After step below.
                                        if (auto* ui = window.GetComponent<Quarn::UI::StartSceneConfigUI>())
                                            ui->OnCloseBtn();
                                    })
                                    .PanelSize(800, 0)
                                    .Children({
                                        Build::Label("Explanation").Term("DLC/delete_cache_note").Wrap(true),
                                        Build::Button("DeleteDLCButton", "")
                                            .Term("DLC/delete_cache")
                                            .OnClick(&Quarn::UI::StartSceneConfigUI::OnDeleteDLCBtn),
                                    })
                                    .After([](Object& root) {
                                        root.AddComponent<Quarn::UI::StartSceneConfigUI>();
                                        // The title label is not among the children listed above,
                                        // so it is found by name to receive its term.
                                        if (auto* title = Deep<Engine::Ui::Label>(root, "Title"))
                                            title->SetTerm("DLC/config_title");
                                    }));
}

}  // namespace

void RegisterDlcWindows() {
    RegisterSizeDialog();
    RegisterProgressPanel();
    RegisterConfigPanel();
    ContentBundles::ListenForLabelClears();
    // ContentBundles.h already includes Speaker.h, so handing the lookup over as a function spares
    // Speaker.h a circular include.
    Speaker::SetBundledTunes(&ContentBundles::TuneState);
}

}  // namespace Quarn::QuarnDLC

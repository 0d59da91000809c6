/*
 * Builds, replaces and times the banner for an enemy's move. MakeMovePanel creates the object and
 * stores the move's text and type on it, but shows nothing yet: the words, the disaster colours
 * and the removal all come from Show, which has to be started afterwards. The static weak handle
 * to the last banner is what keeps them to one at a time.
 */
#include "ui/battle/EnemyMovePanel.h"

#include "app/config/ScreenLayers.h"
#include "app/util/Utility.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
using Engine::Object;

namespace Quarn::UI {
namespace {

constexpr glm::vec4 kDisasterRed = Ui::Rgb(0xE0483A);
constexpr glm::vec4 kDisasterBlack = Ui::Rgb(0x07080A, 0.92f);

}  // namespace

void EnemyMovePanel::RegisterTemplate() {
    Engine::Templates::Register(kTemplatePath, [](Object& root) {
        const Ui::Theme& theme = Ui::Theme::Get();
        // The theme's panel style is copied, so the gold outline set below stays with this banner
        // and does not reach other windows.
        Ui::BoxStyle box = theme.panel;
        box.outline = theme.Color("gold");
        box.outlineWidth = 4;
        Build::Empty("EnemyMovePanel")
            .With([](Object& o) { o.AddComponent<Ui::Canvas>().SetSortOrder(Quarn::Layer::kBattleMovePanel); })
            .Child(Build::Column("Panel")
                       .Box(box)
                       .Padding(Ui::Padding{48, 48, 28, 28})
                       .Align(Ui::Align::Center)
                       // Its foot stays above the player's effect row of the battle, however many lines it has:
                       // a calamity's banner has two.
                       .Anchors({0.5f, 1}, {0.5f, 1})
                       .Pivot({0.5f, 0})
                       .Position(0, -320)
                       .Size(840, 0)
                       .Children({
                           Build::Label("MoveText", "")
                               .Rich(true)
                               .Bold()
                               .FontSize(56)
                               .Color("parchment")
                               .Align(Ui::Align::Center)
                               .Wrap(true),
                       }))(root);
        root.AddComponent<EnemyMovePanel>();
    });
}

EnemyMovePanel* EnemyMovePanel::MakeMovePanel(Object* targetTransform, const std::string& moveText, MoveType moveType) {
    // Destroyed immediately rather than queued, so that the old banner is gone before the new one
    // is made. The handle is weak, so a banner that has already timed out reads as null and is
    // skipped.
    if (EnemyMovePanel* last = _lastMovePanel.Get()) Object::DestroyImmediate(last->Owner());
    Object* made = Engine::Templates::Instantiate(kTemplatePath, targetTransform);
    EnemyMovePanel* panel = made ? made->GetComponent<EnemyMovePanel>() : nullptr;
    // Stored even when null, so after a failed creation LastMovePanel gives nothing.
    _lastMovePanel = Engine::Handle<EnemyMovePanel>(panel);
    if (!panel) return nullptr;
    panel->MyMoveType = moveType;
    panel->MoveText = moveText;
    return panel;
}

std::string EnemyMovePanel::ShownText() const {
    // A disaster takes two lines, the translated heading and then the move's text; other types
    // show the text alone.
    if (MyMoveType == MoveType::Disaster) return Utility::Translate("Battle/panel_disaster", true) + "\n" + MoveText;
    return MoveText;
}

Engine::Routine EnemyMovePanel::Show() {
    Object* text = Owner().FindDeep("MoveText");
    Ui::Label* label = text ? text->GetComponent<Ui::Label>() : nullptr;
    // The text is read once, when the routine starts; changing MoveText or MyMoveType later does
    // not alter the words on screen.
    if (label) label->SetText(ShownText());
    if (MyMoveType == MoveType::Disaster) {
        if (Object* panel = Owner().FindDeep("Panel"))
            if (auto* image = panel->GetComponent<Ui::Image>()) {
                // Recolours this instance only, over the look the template gave it, so the next
                // ordinary banner starts with the theme's colours again.
                image->SetColor(kDisasterBlack);
                image->SetOutline(kDisasterRed, 4);
            }
        if (label) label->SetColor(kDisasterRed);
    }
    co_await Engine::Seconds(MyMoveType == MoveType::Disaster ? DisasterMovePanelWait : NormalMovePanelWait);
    // The routine ends with its object, so a replaced banner never comes here.
    Object::Destroy(Owner());
}

}  // namespace Quarn::UI

/*
 * Lets the player choose where a warp rune leads, in two windows registered as templates. The list
 * window reads the field records, filters them and makes a row for each one that passes; clicking
 * a row opens the detail window, which loads the record again by its unique name and offers the
 * entrance and the field's warp anchors as landing places. Confirming writes field and landing
 * place to the rune accessed last, which both steps fetch from FieldPlayerWarpRune instead of
 * being given it. RegisterTemplates must have run before either window is instantiated by its
 * path.
 */
#include "windows/warprune/PlayerWarpRuneUI.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "app/db/DBHelper.h"
#include "app/registry/Locator.h"
#include "app/sound/ISpeaker.h"
#include "app/sound/SpeakerPaths.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "field/FieldNameHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/fields/FieldIcons.h"
#include "windows/devices/DeviceWindowParts.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
namespace DW = Quarn::UI::DeviceWindow;
using Engine::Object;
using Quarn::Field::FieldManager;
using Quarn::Field::FieldState;
using Quarn::Field::Device::FieldPlayerWarpRune;

namespace {

// Starts switched off, so a freshly opened list leaves out the dungeons this filter governs. The
// handler ignores the new value, because the reload reads both toggles itself.
Build::ToggleNode Filter(const char* name, const char* term) {
    return Build::Toggle(name, "").On(false).PreferredHeight(96).Flexible(1, 0).PreferredWidth(0).After(
        [term](Object& o) {
            o.Find("Label")->GetComponent<Ui::Label>()->SetTerm(term);
            o.GetComponent<Ui::Toggle>()->ValueChanged.Add([&o](bool) {
                if (auto* ui = o.GetComponentInParent<PlayerWarpRuneUI>()) ui->OnToggled();
            });
        });
}

}  // namespace

// Registers a builder function for each window; the widgets are made only when a template is
// instantiated. The close handlers look their component up at the click, since it is added in
// After, once the frame's children have been described.
void PlayerWarpRuneUI::RegisterTemplates() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        auto rows = Build::Column("FieldNodeRoot").Spacing(12).Padding(12).StretchChildren();
        DW::Frame("PlayerWarpRuneCanvas", "warp_rune/title",
                  [](Object& w) {
                      if (auto* ui = w.GetComponent<PlayerWarpRuneUI>()) ui->OnCloseButton();
                  })
            .Children({
                Build::Label("Hint").Term("warp_rune/hint").Wrap(true).Align(Ui::Align::Center).Color("parchment"),
                Build::Row("Filters")
                    .Fit(false, true)
                    .StretchChildren(true)
                    .Children({
                        Filter("AttackingFieldToggle", "warp_rune/show_attacking"),
                        Filter("ClearedFieldToggle", "warp_rune/show_cleared"),
                    }),
                Build::ScrollView("FieldScroll", rows).PreferredHeight(820),
            })
            .After([](Object& o) {
                // Start loads the list through these handles, so they are filled as soon as the
                // component is added. An empty toggle handle counts as switched off, and without
                // fieldNodeRoot no row is made.
                auto& ui = o.AddComponent<PlayerWarpRuneUI>();
                auto toggle = [&o](const char* name) {
                    Object* t = o.FindDeep(name);
                    return Engine::Handle<Ui::Toggle>(t ? t->GetComponent<Ui::Toggle>() : nullptr);
                };
                ui.attackingFieldToggle = toggle("AttackingFieldToggle");
                ui.clearedFieldToggle = toggle("ClearedFieldToggle");
                // The scroll view names its content "Content".
                if (Object* scroll = o.FindDeep("FieldScroll"))
                    if (Object* r = scroll->Find("Content")) ui.fieldNodeRoot = Engine::Handle<Object>(*r);
            })(root);
    });
    Engine::Templates::Register(PlayerWarpRuneFieldNode::DetailPrefabPath, [](Object& root) {
        DW::Frame("PlayerWarpRuneFieldDetailCanvas", "warp_rune/detail_title",
                  [](Object& w) {
                      if (auto* ui = w.GetComponent<PlayerWarpRuneFieldUI>()) ui->OnCloseButton();
                  })
            .Children({
                DW::InfoBox("InfoBox",
                            {
                                DW::InfoLine("TitleFieldNameText", 48).Color("goldLight"),
                                DW::InfoLine("FieldDetailText"),
                            }),
                Build::Label("LandingLabel").Term("warp_rune/landing").Color("goldLight"),
                Build::Dropdown("Dropdown", {}).PreferredHeight(100).After([](Object& o) {
                    o.GetComponent<Ui::Dropdown>()->ValueChanged.Add([&o](int index) {
                        if (auto* ui = o.GetComponentInParent<PlayerWarpRuneFieldUI>()) ui->OnOptionChanged(index);
                    });
                }),
                DW::ActionButton("SetDestinationButton", "warp_rune/set_destination", "device_set_destination")
                    .OnClick(&PlayerWarpRuneFieldUI::OnSetDes),
            })
            .After([](Object& o) {
                auto& ui = o.AddComponent<PlayerWarpRuneFieldUI>();
                ui.titleFieldNameText = DW::LabelOf(o, "TitleFieldNameText");
                ui.fieldDetailText = DW::LabelOf(o, "FieldDetailText");
                if (Object* d = o.FindDeep("Dropdown"))
                    ui.dropdown = Engine::Handle<Ui::Dropdown>(d->GetComponent<Ui::Dropdown>());
            })(root);
    });
}

// ---- the list ----

bool PlayerWarpRuneUI::IsListed(const FieldDB::FieldParam& record, std::int64_t now, bool visited, bool attackingOn,
                                bool clearedOn) {
    if (record.state == FieldState::abandon_by_player) return false;
    // The moment of expiry already counts as expired: with expireTime 1000 a field is listed at
    // 999 and gone at 1000.
    if (!(now < record.expireTime)) return false;
    if (!visited) return false;
    // The toggles concern dungeons only; any other type that got this far is listed whatever they
    // say.
    if (!FieldManager::IsDungeonType(record.type)) return true;
    switch (record.state) {
        // A shared dungeon is one under attack, the wording DetailText uses for it too. Own and
        // cleared ones hang on the same toggle.
        case FieldState::share:
            return attackingOn;
        case FieldState::own:
        case FieldState::cleared:
            return clearedOn;
        default:
            return true;
    }
}

void PlayerWarpRuneUI::LoadFieldNodes() {
    // The list is rebuilt from nothing at every toggle change, so the old rows must go first or
    // each field would appear again. A handle may be empty if its row has already gone.
    for (auto& node : fieldNodeList)
        if (node) Object::Destroy(*node.Get());
    fieldNodeList.clear();
    // Time and toggles are read once, so that every record of this pass is judged by the same
    // values.
    const std::int64_t now = UnixTime::Now();
    const bool attacking = attackingFieldToggle && attackingFieldToggle->IsOn();
    const bool cleared = clearedFieldToggle && clearedFieldToggle->IsOn();
    for (const FieldDB::FieldParam& record : FieldDB::LoadAll()) {
        bool visited = false;
        try {
            visited = FieldDB::IsVisited(record.fieldName);
        } catch (const std::invalid_argument&) {
            // A field name that IsVisited rejects costs only its own row; the remaining records
            // are still listed.
            continue;
        }
        if (IsListed(record, now, visited, attacking, cleared)) AddFieldNode(record.fieldName, record.readableName);
    }
}

void PlayerWarpRuneUI::AddFieldNode(const std::string& fieldName, const std::string& readableName) {
    Engine::Log::Info("Added Field Node{},{}", fieldName, readableName);
    if (!fieldNodeRoot) return;
    Object& row = Build::Button("FieldNode", "")
                      .Icon(Quarn::UI::Fields::FieldIcon("device_warp_field", 56))
                      .PreferredHeight(104)
                      .Make(fieldNodeRoot.Get());
    auto& node = row.AddComponent<PlayerWarpRuneFieldNode>();
    // Init writes the name into the button's label, so it has to follow Make, which creates that
    // label.
    node.Init(fieldName, readableName);
    // The click handler holds a handle, not a reference, so a click that arrives after a reload
    // has destroyed the row does nothing.
    Engine::Handle<PlayerWarpRuneFieldNode> handle(node);
    row.GetComponent<Ui::Button>()->Clicked.Add([handle] {
        if (handle) handle->OnClick();
    });
    fieldNodeList.emplace_back(row);
}

void PlayerWarpRuneUI::OnCloseButton() {
    Object::Destroy(Owner());
}

void PlayerWarpRuneFieldNode::Init(const std::string& fieldName, const std::string& readableName) {
    fieldName_ = fieldName;
    // A field without a readable name is shown by translation: "cave1" with an empty name looks up
    // "FieldName/cave1". The result is stored, and OnClick passes it on, so the detail window's
    // title matches the row.
    readableName_ = readableName.empty() ? Utility::Translate("FieldName/" + fieldName, true)
                                         : Quarn::Field::FieldNameHelper::ShownName(fieldName, readableName);
    if (Object* label = Owner().FindDeep("Text"))
        if (auto* text = label->GetComponent<Ui::Label>()) text->SetText(readableName_);
}

void PlayerWarpRuneFieldNode::OnClick() {
    // The window is placed under "Canvases", outside the list, so reloading the rows does not take
    // it away.
    Object* made = Engine::Templates::Instantiate(DetailPrefabPath, Engine::World::Get().Find("Canvases"));
    if (!made) return;
    if (auto* ui = made->GetComponent<PlayerWarpRuneFieldUI>()) ui->Init(fieldName_, readableName_);
}

// ---- a field's detail ----

void PlayerWarpRuneFieldUI::ResetDropdownInfo() {
    // The entrance is always option 0 and has no entry in anchorParams_, so option i belongs to
    // anchorParams_[i - 1]. Both lists are cleared together to keep that shift true when Init runs
    // again.
    dropdownStrs_.clear();
    anchorParams_.clear();
    dropdownIndex_ = 0;
    dropdownStrs_.push_back(Utility::Translate("etc/entrance", true));
}

// A name that cannot be turned into a path counts as having no database. Only invalid_argument is
// caught; an error of the file system itself goes on to the caller.
bool PlayerWarpRuneFieldUI::ExistFieldObjectDB(const std::string& fieldName) {
    try {
        return std::filesystem::exists(FieldDB::ObjectDBFile(fieldName));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::string PlayerWarpRuneFieldUI::GetFieldObjectsDBPath(const std::string& fieldName) {
    return FieldManager::GetFullPath4AccessFieldDB(false, fieldName);
}

void PlayerWarpRuneFieldUI::Init(const std::string& fieldName, const std::string& readableName) {
    ResetDropdownInfo();
    fieldName_ = fieldName;
    if (titleFieldNameText) titleFieldNameText->SetText(readableName);
    const auto record = FieldDB::TryLoad(fieldName);
    // Without a record or an object database the loop is skipped and the entrance remains the only
    // landing place.
    if (record && ExistFieldObjectDB(record->fieldName)) {
        for (const auto& info : FieldManager::GetFieldObjectInfoArrayFromDB(GetFieldObjectsDBPath(record->fieldName))) {
            if (info.objType != Quarn::Field::FieldObject::Type::player_warp_anchor) continue;
            auto anchor = Quarn::Field::Device::WarpAnchor::ParseParam(info.json);
            // An anchor whose parameters cannot be parsed is left out of both lists. The two
            // additions below belong together, because the choice is later matched by position
            // alone.
            if (!anchor) continue;
            anchorParams_.push_back(*anchor);
            dropdownStrs_.push_back(anchor->anchorName);
        }
    }
    if (dropdown) dropdown->SetOptions(dropdownStrs_);
    SetFieldDetailText(record);
}

std::string PlayerWarpRuneFieldUI::DetailText(const FieldDB::FieldParam& record, std::int64_t now, int cost) {
    std::string text;
    switch (record.state) {
        case FieldState::cleared:
            text = Utility::Translate("Field/cleared", true);
            break;
        case FieldState::own:
            text = Utility::Translate("Field/conquered", true);
            break;
        case FieldState::share:
            text = Utility::Translate("Field/attacking", true);
            break;
        // A field nobody has fought over yet has no state to tell.
        case FieldState::none:
            break;
        default:
            // An abandoned field ends here; IsListed keeps such fields out of the list.
            throw std::runtime_error("not defined");
    }
    // The largest 32-bit value marks a field that does not disappear, so its line is left out.
    // Otherwise the seconds left are shown: expireTime 5000 at time 4400 gives 600. The
    // subtraction is done in 64 bits, like now.
    if (record.expireTime != std::numeric_limits<std::int32_t>::max())
        text += "\n" + Utility::Translate("Field/to_disappear", true) + " " +
                Utility::GenReadableSec(static_cast<std::int64_t>(record.expireTime) - now);
    // The line break comes before each further line, so a field of state none starts with an empty
    // line where its state would be.
    text += "\n" + Engine::FormatText("{0} MME", std::to_string(cost));
    return text;
}

void PlayerWarpRuneFieldUI::SetFieldDetailText(const std::optional<FieldDB::FieldParam>& record) {
    if (!fieldDetailText) return;
    if (!record) {
        fieldDetailText->SetText("ERROR: NO DATA");
        return;
    }
    // The distance is worked out from the record, so the cost can only be computed after the check
    // for a missing one.
    const int cost = FieldPlayerWarpRune::CalcBaseWarpCost(FieldPlayerWarpRune::CalcDistance(*record));
    fieldDetailText->SetText(DetailText(*record, UnixTime::Now(), cost));
}

void PlayerWarpRuneFieldUI::OnOptionChanged(int index) {
    // Only remembers the choice; the rune stays as it is until OnSetDes.
    dropdownIndex_ = index;
    Engine::Log::Info("index={}", index);
}

void PlayerWarpRuneFieldUI::OnSetDes() {
    // Lets one confirmation through, so a second press before the window is gone changes nothing.
    // The flag is set only once a rune has been found: a press without one leaves the window open
    // and can be repeated.
    if (set_) return;
    FieldPlayerWarpRune* rune = FieldPlayerWarpRune::LastAccessedRune();
    if (!rune) return;
    set_ = true;
    FieldPlayerWarpRune::SetFieldName(*rune, fieldName_);
    Utility::TransToast("etc/update_warp_det", true);
    Locator::GetSpeaker().PlaySound(SpeakerPaths::IceBarrelSE, 0.4f);
    // Must come before the window is destroyed, as it reads the chosen option and the anchors from
    // this component.
    SetPos2Rune();
    Object::Destroy(Owner());
}

void PlayerWarpRuneFieldUI::SetPos2Rune() {
    FieldPlayerWarpRune* rune = FieldPlayerWarpRune::LastAccessedRune();
    if (!rune) return;
    // Option 0 means the entrance, and so does any index outside the list: with two anchors 1 and
    // 2 are valid, while -1 or 3 fall back to the entrance.
    if (dropdownIndex_ <= 0 || dropdownIndex_ > static_cast<int>(anchorParams_.size())) {
        FieldPlayerWarpRune::SetDestEntrance(*rune);
        return;
    }
    // Takes off the entrance's place at the front: option 2 is the second anchor,
    // anchorParams_[1].
    const AnchorParam& anchor = anchorParams_[static_cast<std::size_t>(dropdownIndex_ - 1)];
    FieldPlayerWarpRune::SetDestPosition(*rune, anchor.anchorX, anchor.anchorY, anchor.anchorZ);
}

void PlayerWarpRuneFieldUI::OnCloseButton() {
    Object::Destroy(Owner());
}

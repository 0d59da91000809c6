/*
 * Builds the camp window as one tree of named nodes, then finds nodes by path and attaches
 * behaviour to them. The Camp component holds what can change (gold, name, chest state), and the
 * handlers that change it call Refresh, which rewrites the labels from those fields. A language
 * change comes to the same Refresh through the localization signal. The node names are shared by
 * the builder, the lookups and the paths in Refresh, and have to change together. The portrait is
 * a live model on a stand of its own in the world, seen through a second camera.
 */
#include "start/CampWindow.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/model/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"  // the model view holds one
#include "platform/text/Localization.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "start/Icons.h"
#include "start/TreasureChest.h"

namespace Hollowmere {
namespace {

using Engine::Localization;
using Engine::Object;
namespace Build = Engine::Build;
namespace Ui = Engine::Ui;

// The icon name goes to IconSprite, the term is looked up in the current language, and the count
// is formatted by Camp::Refresh.
struct BagItem {
    const char* icon;
    const char* term;
    int count;
};
// The position in this table is also the row's name: entry 3, the seeds, becomes row "3", and
// Refresh writes its 12 at "Bag/Content/3/Count".
constexpr std::array<BagItem, 5> kBag{{
    {"sword", "camp/sword", 1},
    {"potion", "camp/potion", 3},
    {"apple", "camp/apple", 5},
    {"seed", "camp/seed", 12},
    {"map", "camp/map", 1},
}};

constexpr int kLevel = 3;
// Health is fixed: 80 of 100 fills the gauge to 0.8 when the window is built. Refresh rewrites
// only the gauge's text, so a health that varied would need the fill updated as well.
constexpr int kHealth = 80;
constexpr int kMaxHealth = 100;
constexpr int kChestGold = 50;

// The window's own state: what the labels that carry numbers show, rewritten when the language changes.
class Camp : public Engine::Component {
  public:
    int gold = 120;
    std::string name;
    bool chestOpen = false;

    // Rewrites each of these labels whichever field changed, so callers need not say what did. An
    // empty name falls back to the "camp/hero" term.
    void Refresh() {
        Set("Top/Status/Hero/HeroName", name.empty() ? Localization::Translate("camp/hero") : name);
        Set("Top/Status/Purse", Engine::FormatText(Localization::Translate("camp/level_gold"), kLevel, gold));
        Set("Top/Status/Health/Text", Engine::FormatText(Localization::Translate("camp/health"), kHealth, kMaxHealth));
        Set("Hint", Localization::Translate(chestOpen ? "camp/chest_open" : "camp/chest_hint"));
        for (std::size_t i = 0; i < kBag.size(); ++i)
            Set("Bag/Content/" + std::to_string(i) + "/Count",
                Engine::FormatText(Localization::Translate("camp/count"), kBag[i].count));
    }

  protected:
    void Awake() override {
        // This only subscribes; the first text comes from the Refresh call near the end of
        // BuildCampWindow.
        language_ = Localization::LanguageChanged().Connect([this] { Refresh(); });
    }

  private:
    void Set(const std::string& path, const std::string& text) {
        // Paths start at the window's Body. A path that leads nowhere, or to an object without a
        // label, is skipped silently, so a renamed node shows up as text that stays as it was.
        if (Object* o = Owner().FindDeep("Body"); o && o->Find(path))
            if (auto* label = o->Find(path)->GetComponent<Ui::Label>()) label->SetText(text);
    }
    Engine::Signal<>::Connection language_;
};

// Count starts without text, because it carries a number and is left to Refresh, while the item's
// name is given as a term.
Build::Node BagRow(std::size_t index) {
    const Ui::Theme& theme = Ui::Theme::Get();
    const BagItem& item = kBag[index];
    return Build::Row(std::to_string(index))
        .Box(theme.listRow.box)
        .Padding(Ui::Padding{16, 24, 12, 12})
        .Fit(false, true)
        .Children({
            Build::Image("Icon").Sprite(IconSprite(item.icon)).Size(72, 72).PassPointers(),
            Build::Label("Name").Term(item.term).Align(Ui::Align::Left).Flexible(1, 0).PreferredWidth(0),
            Build::Label("Count").Color("parchmentDim").Align(Ui::Align::Right).PreferredWidth(120),
        });
}

// A bar that shows a share of a whole, with its numbers over it.
Build::Node Gauge(const char* name, float share) {
    const Ui::Theme& theme = Ui::Theme::Get();
    return Build::Image(name)
        .Box({theme.Color("slateDark"), theme.Color("slateEdge"), 2, 16})
        .PassPointers()
        .PreferredHeight(56)
        .Children({
            Build::Image("Fill")
                .Color("danger")
                .Rounded(12)
                .Fill(Ui::FillMethod::Horizontal, share)
                .PassPointers()
                .Stretch(5, 5, 5, 5),
            Build::Label("Text").FontSize(34).Bold().Align(Ui::Align::Center).Stretch(),
        });
}

// The slime on show: far from the yard, on the showcase layer, turning before a camera of its own.
Object& ShowcaseSlime(Ui::ModelView& view) {
    // Model and camera are children of the stand, so moving it 300 away takes both along and their
    // local positions stay small.
    Object& stand = Object::Create("Showcase");
    stand.SetPosition({0, 0, 300});
    Object* slime = Engine::Templates::Instantiate("Models/slime", &stand);
    if (slime) {
        slime->AddComponent<Turntable>().SetDegreesPerSecond(40);
        if (auto* animator = slime->GetComponent<Engine::Animator>()) animator->Play("idle");
    }
    Object& eye = Object::Create("ShowcaseCamera", &stand);
    // The eye is 0.66 up and 1.8 out from the stand's origin; the half turn points it back at the
    // model, and 12 degrees of pitch tilt it.
    eye.SetLocalPosition({0, 0.66f, 1.8f});
    eye.SetLocalEulerAngles({12, 180, 0});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetEnabled(false);
    // Has to follow the creation of both children: this call would miss one added later, and the
    // world's camera would then not leave it out.
    stand.SetLayerRecursively(kShowcaseLayer);
    view.SetModel(slime);
    view.SetCamera(&camera);
    return stand;
}

}  // namespace

void BuildCampWindow(TreasureChest& chest) {
    const Ui::Theme& theme = Ui::Theme::Get();
    std::vector<Build::Node> rows;
    for (std::size_t i = 0; i < kBag.size(); ++i) rows.push_back(BagRow(i));

    Object& window =
        Build::Window("Camp")
            .Title("")
            .Closable()
            .Modeless()
            .PanelSize(1016, 0)
            .Children({
                Build::Row("Top")
                    .Fit(false, true)
                    .Align(Ui::Align::TopLeft)
                    .Children({
                        Build::Image("PortraitFrame")
                            .Box({theme.Color("slateLight"), theme.Color("gold"), 3, 20})
                            .Size(232, 232)
                            .Child(Build::Empty("Portrait").Stretch(8, 8, 8, 8)),
                        Build::Column("Status").Spacing(16).StretchChildren().Flexible(1, 0).PreferredWidth(0).Children(
                            {
                                Build::Row("Hero")
                                    .Fit(false, true)
                                    .Align(Ui::Align::Left)
                                    .Children({
                                        Build::Image("HeroIcon").Sprite(IconSprite("helm")).Size(72, 72),
                                        Build::Label("HeroName")
                                            .Style(theme.title)
                                            .FontSize(48)
                                            .Wrap(false)
                                            .Overflow(Ui::Overflow::Shrink)
                                            .Align(Ui::Align::Left)
                                            .Rich(false)  // it shows the name as typed, tags and all
                                            .Flexible(1, 0)
                                            .PreferredWidth(0),
                                    }),
                                Build::Label("Purse").Align(Ui::Align::Left),
                                Gauge("Health", static_cast<float>(kHealth) / kMaxHealth),
                            }),
                    }),
                Build::Label("Hint").Style(theme.caption).Align(Ui::Align::Center),
                Build::ScrollView("Bag", Build::Column().Spacing(12).StretchChildren().Children(rows))
                    .PreferredHeight(300),
                Build::Row("Details")
                    .Fit(false, true)
                    .Children({
                        Build::Input("Name").CharacterLimit(12).Flexible(1, 0).PreferredWidth(0),
                        Build::Image("LanguageIcon").Sprite(IconSprite("world")).Size(72, 72),
                        Build::Dropdown("Language", {Localization::Translate("language/english"),
                                                     Localization::Translate("language/japanese")})
                            .PreferredWidth(300),
                    }),
                Build::Row("Sound")
                    .Fit(false, true)
                    .Children({
                        Build::Toggle("Music", "").On(true).PreferredWidth(300),
                        Build::Image("VolumeIcon").Sprite(IconSprite("speaker")).Size(72, 72),
                        Build::Slider("Volume").Value(0.7f).Flexible(1, 0).PreferredWidth(0),
                        Build::Label("VolumeValue").Align(Ui::Align::Right).Wrap(false).PreferredWidth(120),
                    }),
                Build::Row("Actions")
                    .Fit(false, true)
                    .Children({
                        Build::SecondaryButton("Rest", "")
                            .Term("camp/rest")
                            .Icon(IconSprite("campfire"))
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                        Build::Button("SetOut", "")
                            .Term("camp/set_out")
                            .Icon(IconSprite("boot"))
                            .Flexible(1, 0)
                            .PreferredWidth(0),
                    }),
            })
            .Make();

    // The lookups in the body from here on are dereferenced unchecked: they name nodes of the tree
    // just made, so renaming one above without its path below ends in a null pointer.
    Object& body = *window.FindDeep("Body");
    auto& camp = window.AddComponent<Camp>();
    // These labels belong to parts the widgets make themselves and were given no text above; a
    // term, unlike a fixed string, can be looked up again in another language.
    window.FindDeep("Title")->GetComponent<Ui::Label>()->SetTerm("camp/title");
    body.Find("Details/Name/Placeholder")->GetComponent<Ui::Label>()->SetTerm("camp/name");
    body.Find("Sound/Music/Label")->GetComponent<Ui::Label>()->SetTerm("camp/music");

    auto& portrait = body.Find("Top/PortraitFrame/Portrait")->AddComponent<Ui::ModelView>();
    portrait.SetBackground(theme.Color("slateLight"));
    ShowcaseSlime(portrait);

    auto* language = body.Find("Details/Language")->GetComponent<Ui::Dropdown>();
    // Index 0 is English and 1 Japanese, the order of the options above. Set without notifying,
    // since showing the current language is not a choice of a new one.
    language->SetValueWithoutNotify(Localization::Current() == Engine::Language::Japanese ? 1 : 0);
    language->ValueChanged.Add([](int index) {
        Localization::SetCurrent(index == 1 ? Engine::Language::Japanese : Engine::Language::English);
    });
    body.Find("Details/Name")->GetComponent<Ui::InputField>()->TextChanged.Add([&camp](const std::string& text) {
        camp.name = text;
        camp.Refresh();
    });
    auto* volume = body.Find("Sound/Volume")->GetComponent<Ui::Slider>();
    auto* percent = body.Find("Sound/VolumeValue")->GetComponent<Ui::Label>();
    // Turns a fraction into the nearest whole percent: 0.7 shows 70%, 0.496 shows 50%.
    auto showVolume = [percent](float v) { percent->SetText(Engine::FormatText("{0}%", std::lround(v * 100))); };
    showVolume(volume->Value());
    volume->ValueChanged.Add(showVolume);
    body.Find("Sound/Music")->GetComponent<Ui::Toggle>()->ValueChanged.Add([volume](bool on) {
        Engine::Log::Info("camp: music {}", on ? "on" : "off");
        // The volume means nothing while the music is off.
        volume->SetInteractable(on);
    });

    // A handle rather than a pointer, tested at each click, because the buttons may outlive the
    // knight. With no knight or no animator the click is only logged.
    Engine::Handle<Object> knight(Engine::World::Get().FindWithTag("knight"));
    auto walk = [knight](const char* state) {
        if (auto* animator = knight ? knight->GetComponent<Engine::Animator>() : nullptr)
            animator->CrossFade(state, 0.25f);
        Engine::Log::Info("camp: the knight plays {}", state);
    };
    body.Find("Actions/Rest")->GetComponent<Ui::Button>()->Clicked.Add([walk] { walk("idle"); });
    body.Find("Actions/SetOut")->GetComponent<Ui::Button>()->Clicked.Add([walk] { walk("walk"); });

    // The first opening takes the purse from 120 to 170 and swaps the hint; the labels show it
    // only once Refresh runs.
    chest.Opened.Add([&camp] {
        camp.gold += kChestGold;
        camp.chestOpen = true;
        camp.Refresh();
    });
    // Needs both the tree and the component; until this call the purse, the gauge's numbers, the
    // hint and the bag counts have no text.
    camp.Refresh();

    // The window stands at the foot of the screen and leaves the yard in view above it.
    auto& panel = Ui::Widget::Of(*window.Find("Panel"));
    // Anchor and pivot are both at the bottom centre, so 32 is the gap under the panel, and a
    // taller panel grows upwards only.
    panel.SetAnchors({0.5f, 0}, {0.5f, 0});
    panel.SetPivot({0.5f, 0});
    panel.SetAnchoredPosition({0, 32});
}

}  // namespace Hollowmere

#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleView.h"
#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

class ConfirmUI;

// The screen registry of a play scene (the world map, the house, a field): where every window finds the screens it
// opens and closes, and where the main buttons of the HUD land. It owns no game data: each screen is a scene object,
// found on first use and cached by weak handle, so a screen that has gone is searched for again. A search that finds
// nothing caches nothing. While a story dialogue is on screen the main buttons do nothing.
class UIManager final : public Engine::Component {
  public:
    static constexpr const char* kIVCameraPath = "Prefabs/UI/IVCamera";
    static constexpr std::string_view kClockTextName = "ClockText";

    // The scene's registry, found again once the cached one has gone with its scene; nothing without one.
    static UIManager* Instance();
    // The screens and widgets the registry makes or places.
    static void RegisterTemplates();

    // ---- set in the scene ----
    Engine::Handle<Engine::Object> locationManagerCanvas;
    Engine::Handle<Engine::Object> communicationCanvas;
    Engine::Handle<Engine::Object> gameDateCanvas;
    // The template path of a battle damage number.
    std::string damagePopUP = "Prefabs/UI/DamagePopUP";

    // ---- the screens: found on first read (by component, inactive ones too, or by the name of an active object) ----
    Engine::Object* IVCamera();
    // The item viewer with the inventory list; made from its template when the scene has none.
    Engine::Object& InventoryCanvas();
    // The shared yes/no question, made on first use and shown.
    ConfirmUI& ConfirmCanvas();
    // The developer's panel, from this template.
    static constexpr std::string_view kDebugCanvasPath = "Prefabs/UI/DebugCanvas";
    Engine::Object* DebugCanvas();
    Engine::Object* BattleCanvas();
    Engine::Object* PlayerStatusCanvas();
    Engine::Object* EntityHUDCanvas();
    Engine::Object* ToastCanvas();
    Engine::Object* MapMainCanvas();
    Engine::Object* MapCanvas();
    Engine::Object* MapMainCamera();
    Engine::Object* MapCompassCanvas();
    Engine::Object* NoteCanvas();
    Engine::Object* ConfigCanvas();
    Engine::Object* SkillCanvas();
    Engine::Object* SkillGetCanvas();
    Engine::Object* ShopCanvas();
    Engine::Object* RSShopCanvas();
    Engine::Object* UnlockCanvas();
    Engine::Object* CraftCanvas();

    // True while a story dialogue block or menu is on screen; written only by the story's narrative bridge.
    bool IsStoryTalking = false;

    // ---- layout ----
    void RegisterOnBattleDestroy(Engine::Object& go);
    void OnStartBattleSetting();
    static void HideUnNeedUI4Battle();
    void OnEndBattleSetting();
    void StartCommucation(Engine::Object& npcObj);
    // A notice with one button, showing `msg`; the caller may set its button's action on the returned object.
    Engine::Object* ShowModalNotify(const std::string& msg);
    // A battle number over `target`, `initOffset` canvas units from its place; `colour` is 0xRRGGBBAA. The battle's
    // pop-ups and move banners reach the screen this way: the registry listens to the battle's view.
    void SetBattlePopUP(const std::string& txt, std::uint32_t colour, Engine::Object& target,
                        glm::vec2 initOffset = {0, 0});
    void SetActiveMapMainCamera(bool b);
    void SetActiveMapMainCanvas(bool b);
    // While locked, a drag that starts over a window does not turn the map camera.
    static void LockMapOrbit(bool isLock);
    // The lock as it stands, for a window to give back on closing; false in a scene without the map camera.
    static bool MapOrbitLocked();
    void OnCloseInventoryButton(bool withSound);
    void CloseInventoryOnUseItem();
    void OnClickDebugUIOpenButton();
    void OnClickDebugUICloseButton();

    // ---- main buttons: inert while a story dialogue runs ----
    void OnInventoryButton(bool withSound);
    void OnSkillButton();
    void OnNoteButton();
    void OnConfigButton();
    void OnExitButton();
    // The yes of the exit question: the status and today's walk are saved, then the game quits.
    void ExitApp();
    void OnBackButton();
    void OnDaiaButton();

    // The wall clock's text, "HH:mm:ss" of the device's local time.
    static std::string WallClockText(int hour, int minute, int second);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Routine ClockLoop();

    Engine::Handle<Engine::Object> ivCamera_, inventory_, confirm_, debug_, battle_, playerStatus_, entityHUD_, toast_,
        mapMain_, mapCanvas_, mainCamera_, compass_, note_, config_, skill_, skillGet_, shop_, rsShop_, unlock_, craft_;
    std::vector<Engine::Handle<Engine::Object>> onBattleDestroyObjects_;
    Engine::Signal<const Quarn::Item::Item::ItemInfo&>::Connection quickGot_;
    Engine::Signal<const std::string&, Quarn::Battle::BattleView::Colour, Engine::Object*>::Connection battlePopUp_;
    Engine::Signal<const std::string&, Quarn::Battle::BattleView::MoveType>::Connection movePanel_;
};

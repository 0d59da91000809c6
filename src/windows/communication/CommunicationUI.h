#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

class MapNPC;

namespace UI {
class SellItemUIController;
}

// The talk with a travelling merchant of the world map: the merchant may give one general quest, sells its stock in
// the shop, buys what the bag holds and greets the player. The screen registry shows the window and hands it the
// merchant; a merchant that leaves the map (its time is up) ends the talk.
class CommunicationUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/CommunicationCanvas";
    // The key of the merchant's map row that says it gave its quest.
    static constexpr const char* kQuestStatusKey = "quest_status";
    static constexpr int kMinStock = 3;
    static constexpr int kMaxStock = 8;

    void SetTargetMapObj(Engine::Object& obj);
    Engine::Object* TargetMapObj() const { return targetMapObj.Get(); }
    UI::SellItemUIController* SellController() const { return _sellItemUIController.Get(); }

    void OnListenQuestButton();
    void OnBuyButton();
    void OnSellButton();
    void OnSayHelloButton();
    void OnClosButton();

    // What the merchant's row says of its quest: nothing when it gave none; "start", "clear" or "end" when it did;
    // any other value is a fault of the row.
    static bool GaveQuest(const std::optional<std::string>& questStatus);

  protected:
    void Update() override;

  private:
    // The merchant, or nothing (the window then closes) once it has gone.
    MapNPC* Merchant();
    void CloseBecauseGone();

    Engine::Handle<Engine::Object> targetMapObj;
    Engine::Handle<MapNPC> mapNPC;
    Engine::Handle<UI::SellItemUIController> _sellItemUIController;
};

// Registers the talk window.
void RegisterCommunicationWindow();

#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "story/events/DuvevaDerovaz2020.h"

namespace Engine {
class Object;
namespace Ui {
class Image;
class Label;
}  // namespace Ui
}  // namespace Engine

// The seasonal events' window: the raid's gauge and the player's total damage, the soldier's talk, calling the
// dragon once the gauge is full, the ranking and the raid's help page, and sending the scores. Made when opened and
// destroyed on close, on a battle start, on the talk button and on the post button.
class EventScoreUI final : public Engine::Component {
  public:
    using DragonHPInfo = Quarn::GameEvent::DuvevaDerovaz2020::DragonHPInfo;
    static constexpr const char* kTemplatePath = "Prefabs/UI/EventScoreCanvas";
    static constexpr int kHPRequestAttempts = 3;

    Engine::Handle<Engine::Ui::Label> scoreText;
    Engine::Handle<Engine::Ui::Image> coloredImage;
    Engine::Handle<Engine::Object> eventGuideArrow;
    // Shown only while the treasure hunters' contest runs.
    Engine::Handle<Engine::Object> postScoreButton;

    std::optional<DragonHPInfo> dragonHpInfo;
    bool isConnectionStart = false;
    bool isSucdessAccessHPInfo = false;
    bool isConectioFailed = false;

    void OnTalkButton();
    void OnCreateEnemyBtn();
    void OnCheckRankingButton();
    void OnEventDetailButton();
    void OnPostScoreButton();
    // Sends the total damage again, as the toast of a failed submission tells the player to.
    void OnSubmitTotalDamageButton();
    void OnClose();

    // What the server's reply does to the window and the raid's progress; the request's reactions call these.
    void OnHPReply(const std::string& body);
    void OnHPRequestFailed();

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void RequestHP();
    void Refresh();
    Engine::Handle<EventScoreUI> Self();
    bool subscribed_ = false;
};

void RegisterEventScoreWindow();

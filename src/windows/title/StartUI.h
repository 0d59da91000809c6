#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Engine::Ui {
class Label;
class ScrollView;
}  // namespace Engine::Ui

// The title screen's information panel and buttons: it fetches the notices of this version and the release notes
// from the game server, shows the one its tab selects, and opens the settings. Nothing in the start waits for it, so
// a server that is down, slow or answering rubbish leaves the title usable: every failure is a text in the panel.
class StartUI final : public Engine::Component {
  public:
    ENGINE_NESTED_ENUM(InfoMode, int, init, notice, update)

    // Attempts of a fetch that may fail on the network before it gives up for good.
    static constexpr int kMaxConnectionRetries = 5;
    // The settings window's template.
    static constexpr const char* kConfigCanvasPath = "Prefabs/UI/ConfigCanvas";

    void Init(Engine::Ui::Label& infoText, Engine::Ui::ScrollView& scrollBar);

    // Builds both addresses from the current language and the version and (re)starts both fetches.
    void QueryInfo();
    void OnNoticeButton();
    void OnUpdateInfoButton();
    void OnSettingButton();
    // Switches the opt-in error reports and keeps the choice; switching them on tells the player what is sent.
    void OnErrorReportToggle(bool on);

    // One fetch: every text the panel is to show for it goes to the callback.
    static Engine::Routine GetServerInfo(std::string url, std::function<void(const std::string&)> callback);

    InfoMode Mode() const { return infoMode_; }
    const std::string& NoticeText() const { return noticeText_; }
    const std::string& UpdateText() const { return updateText_; }
    const std::string& NoticeURL() const { return noticeURL_; }
    const std::string& UpdateURL() const { return updateURL_; }

  protected:
    void Start() override;

  private:
    Engine::Routine UpdateServerInfoLoop();
    void SetMode(InfoMode mode);

    Engine::Handle<Engine::Ui::Label> infoTextUI_;
    Engine::Handle<Engine::Ui::ScrollView> serverInfoScrollBar_;
    std::string noticeText_;
    std::string updateText_;
    std::string noticeURL_;
    std::string updateURL_;
    InfoMode infoMode_ = InfoMode::init;
    Engine::RoutineId queryNotice_{};
    Engine::RoutineId queryUpdateInfo_{};
    Engine::Handle<Engine::Object> configWindow_;
};

/*
 * Runs the start screen's server texts, its settings window and its error report switch. Two
 * fetches write their results into noticeText_ and updateText_, the mode buttons only change
 * infoMode_, and a polling loop copies the text of the current mode to the label. Neither the
 * fetches nor the buttons touch the label themselves. Init has to come before Start, which reads
 * the label and starts the routines.
 */
#include "windows/title/StartUI.h"

#include "app/config/GameConfig.h"
#include "app/db/DBHelper.h"
#include "app/flags/Flag.h"
#include "app/sound/Speaker.h"
#include "app/util/Utility.h"
#include "dialogs/ModalNotifyUI.h"
#include "online/ErrorReporter.h"
#include "online/ServerAddress.h"
#include "online/VersionChecker.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/net/Http.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace {

// The longest a fetched text or a change of mode normally waits before the label shows it.
constexpr double kRefreshSeconds = 0.25;

}  // namespace

void StartUI::Init(Engine::Ui::Label& infoText, Engine::Ui::ScrollView& scrollBar) {
    infoTextUI_ = infoText;
    serverInfoScrollBar_ = scrollBar;
}

// Both texts begin as the label's own words, so the loop has something to show until an answer
// comes. They are set before the fetches start, so that the placeholder cannot overwrite a result.
void StartUI::Start() {
    std::string placeholder = infoTextUI_ ? infoTextUI_->GetText() : std::string();
    noticeText_ = placeholder;
    updateText_ = placeholder;
    infoMode_ = InfoMode::notice;
    QueryInfo();
    StartRoutine(UpdateServerInfoLoop());
}

void StartUI::QueryInfo() {
    std::string base = Quarn::Net::SecureServerUrl("");
    // No fallback: a language without a segment asks the server's root.
    std::string lang = Utility::Translate("url/server_lang");
    // The notice has a page for each game version, while the release notes are one page for each
    // language, with another one for runs in the editor.
    noticeURL_ = base + "/" + lang + "/info/version" + VersionChecker::Version() + ".html";
    updateURL_ =
        base + "/" + lang + (Utility::IsRunOnEditor() ? "/info/test-releasenote.html" : "/info/releasenote.html");
    // Old fetches end first, or one still waiting to retry could later write over a newer answer.
    StopRoutine(queryNotice_);
    StopRoutine(queryUpdateInfo_);
    queryNotice_ = StartRoutine(GetServerInfo(noticeURL_, [this](const std::string& text) { noticeText_ = text; }));
    queryUpdateInfo_ = StartRoutine(GetServerInfo(updateURL_, [this](const std::string& text) { updateText_ = text; }));
}

// Only notes the mode; the label follows at the loop's next turn.
void StartUI::SetMode(InfoMode mode) {
    Speaker::Instance().PlaySound(SpeakerPaths::pageSE, 0.4f);
    infoMode_ = mode;
}

void StartUI::OnNoticeButton() {
    SetMode(InfoMode::notice);
}

void StartUI::OnUpdateInfoButton() {
    SetMode(InfoMode::update);
}

void StartUI::OnSettingButton() {
    // Before the first start has handed over, the player's settings have no table to be kept in yet.
    if (!GameConfig::HasTable()) DBHelper::ExeQuery(DBHelper::StatusDBPath(), Flag::CreateTableQuery);
    GameConfig::LoadConfig();
    // The window hides itself when closed; opened again, it shows once more rather than piling up hidden copies.
    if (configWindow_) {
        configWindow_->SetActive(true);
        return;
    }
    // If no window is made, configWindow_ stays unset and the next press tries again.
    if (Engine::Object* window = Engine::Templates::Instantiate(kConfigCanvasPath)) configWindow_ = *window;
}

// The setting is made before the notice, so it holds even if the notice window or its label is
// missing. Switching off shows no notice.
void StartUI::OnErrorReportToggle(bool on) {
    Quarn::ErrorReporter::IsEnabled = on;
    Quarn::ErrorReporter::SetConfig(on);
    if (!on) return;
    if (Engine::Object* notice = Engine::Templates::Instantiate(ModalNotifyUI::kTemplatePath))
        if (auto* ui = notice->GetComponent<ModalNotifyUI>(); ui && ui->ModalText())
            ui->ModalText()->SetText(Utility::Translate("title/error_report_notice", true));
}

// The address and callback are taken by value because the routine goes on after its caller has
// returned. The callback also receives failure messages, so the player reads those between
// attempts.
Engine::Routine StartUI::GetServerInfo(std::string url, std::function<void(const std::string&)> callback) {
    int retry = 0;
    for (;;) {
        Engine::Net::HttpRequest request = Engine::Net::Http::Get(url);
        co_await request;
        if (request.IsConnectionFailure()) {
            ++retry;
            // Were the limit 3, the first three connection failures would each wait and retry, and
            // the fourth would end the fetch. Status errors raise the same count, so after four of
            // them a single connection failure ends it at once.
            if (retry > kMaxConnectionRetries) {
                callback(Utility::Translate("etc/more_server_connection_failed", true));
                co_return;
            }
            callback(Utility::Translate("etc/server_connection_failed", true));
            // A random pause keeps players who lost the server together from all asking again at
            // the same moment.
            float pause = Engine::Random::Global().Range(2.0f, 8.0f);
            co_await Engine::Seconds(pause);
            continue;
        }
        if (request.Status() != 200) {
            // Status errors count towards the limit of network failures but never end the fetch on their own.
            ++retry;
            callback(Utility::Translate("etc/server_error", true));
            float pause = Engine::Random::Global().Range(10.0f, 30.0f);
            co_await Engine::Seconds(pause);
            continue;
        }
        callback(request.Body());
        co_return;
    }
}

// Scrolls only when the words differ from those last shown, so a player's reading position
// survives the turns in between. Once the label is gone the loop ends for good.
Engine::Routine StartUI::UpdateServerInfoLoop() {
    std::string shown = infoTextUI_ ? infoTextUI_->GetText() : std::string();
    for (;;) {
        co_await Engine::Seconds(kRefreshSeconds);
        if (!infoTextUI_) co_return;
        if (infoMode_ == InfoMode::update)
            infoTextUI_->SetText(updateText_);
        else if (infoMode_ == InfoMode::notice)
            infoTextUI_->SetText(noticeText_);
        if (infoTextUI_->GetText() != shown) {
            shown = infoTextUI_->GetText();
            // One frame for the layout to take the new text, then back to the top.
            co_await Engine::NextFrame{};
            if (serverInfoScrollBar_) serverInfoScrollBar_->SetVerticalNormalizedPosition(1.0f);
        }
    }
}

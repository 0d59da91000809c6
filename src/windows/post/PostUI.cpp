/*
 * Builds the mailbox window, lists the stored mails and lets the player read, receive and delete
 * them. Start shows what the database holds and then, if enough time has passed since the last
 * request, fetches new mail and rebuilds the list when that ends. A tap on a row goes from
 * MailNode::OnTap to PostUI::ShowMail, which remembers the row in selectedNode_; the receive and
 * delete buttons act on that selection. MailNode passes the work on to Post and reports back to
 * whichever PostUI is found in the world.
 */
#include "windows/post/PostUI.h"

#include <charconv>

#include "app/db/DBHelper.h"
#include "app/sound/SEPlayer.h"
#include "app/time/UnixTime.h"
#include "app/util/Utility.h"
#include "online/Post.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/hud/PlayerStatusUI.h"
#include "windows/devices/DeviceWindowParts.h"

namespace Build = Engine::Build;
namespace Ui = Engine::Ui;
namespace DW = Quarn::UI::DeviceWindow;
using Engine::Object;

namespace {

// Takes a translation key, not finished text. It returns nothing, so callers can write "return
// Refuse(...)" to report and leave in one step.
void Refuse(std::string_view term) {
    Utility::TransToast(term, true);
    Quarn::Sound::SEPlayer::PlayCannotSound();
}

// A stored whole number; 0 for a cell that holds none.
std::int64_t ToInt(const std::string& text) {
    std::int64_t value = 0;
    // The error result is ignored because value stays 0 when no number can be read or it doesn't
    // fit 64 bits. Digits before other text still count: "12a" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

void PostUI::RegisterTemplates() {
    Engine::Templates::Register(PrefabPath, [](Object& root) {
        auto rows = Build::Column("NodeParrent").Spacing(12).Padding(12).StretchChildren();
        DW::Frame("PostCanvas", "mail/title", &PostUI::OnClose)
            .Children({
                Build::Label("ConnectionImage").Term("mail/connecting").Align(Ui::Align::Center).Color("parchment"),
                Build::ScrollView("MailScroll", rows).PreferredHeight(560),
                Build::Column("MailWindow")
                    .Spacing(16)
                    .StretchChildren()
                    .Children({
                        DW::InfoBox("MailBox",
                                    {
                                        DW::InfoLine("MailTitle", 48).Color("goldLight"),
                                        DW::InfoLine("MailBody"),
                                    }),
                        DW::ActionButton("ItemReceiveBtn", "mail/receive", "interact_check_post")
                            .OnClick(&PostUI::ReceiveItem),
                        Build::Row("MailButtons")
                            .Fit(false, true)
                            .StretchChildren(true)
                            .Children({
                                Build::SecondaryButton("DeleteMailBtn", "")
                                    .Term("mail/delete")
                                    .OnClick(&PostUI::DeleteMail),
                                Build::SecondaryButton("MailCloseBtn", "")
                                    .Term("mail/back")
                                    .OnClick(&PostUI::OnMailClose),
                            }),
                    }),
            })
            .After([](Object& o) {
                // Runs once the children exist, so they can be found by name. A name that isn't
                // found leaves an empty handle, which is why the methods below test their handles
                // before use.
                auto& ui = o.AddComponent<PostUI>();
                auto find = [&o](const char* name) {
                    Object* found = o.FindDeep(name);
                    return found ? Engine::Handle<Object>(*found) : Engine::Handle<Object>();
                };
                // Mail rows are parented to the scroll view's Content child, so the handle is
                // taken from there and not by the column's own name.
                if (Object* scroll = o.FindDeep("MailScroll"))
                    if (Object* content = scroll->Find("Content")) ui.nodeParrent = Engine::Handle<Object>(*content);
                ui.connectionImage = find("ConnectionImage");
                ui.mailWindow = find("MailWindow");
                ui.itemReceiveBtn = find("ItemReceiveBtn");
                ui.mailTitle = DW::LabelOf(o, "MailTitle");
                ui.mailBody = DW::LabelOf(o, "MailBody");
            })(root);
    });
}

void PostUI::Start() {
    if (mailWindow) mailWindow->SetActive(false);
    // Must come before UpdateMailList, which reads the mail table without checking that it exists.
    Post::InitMailTable();
    UpdateMailList();
    // Within the interval no request is sent and the stored mails already listed are all that is
    // shown.
    if (UnixTime::Now() - Post::LastRequestSec < Post::WebRequestInterval) {
        if (connectionImage) connectionImage->SetActive(false);
        return;
    }
    if (connectionImage) connectionImage->SetActive(true);
    // The fetch outlives the window; it finds the window again, if one is still open, when it ends.
    Post::WebRequest([] {
        if (auto* ui = Engine::World::Get().FindObjectOfType<PostUI>()) ui->OnConnectionFinished();
    });
}

// Tied to destruction and not to OnClose, so the HUD's mail icon is brought up to date however the
// window goes away.
void PostUI::OnDestroy() {
    if (auto* status = Engine::World::Get().FindObjectOfType<::PlayerStatusUI>(true))
        status->ShowMailNotifyIcon(Post::HasUnreadMail());
}

void PostUI::OnConnectionFinished() {
    if (connectionImage) connectionImage->SetActive(false);
    UpdateMailList();
}

// Rebuilds the whole list from the database. The old rows go first, or each refresh would add the
// same mails again. Without a parent to hold rows the list stays empty.
void PostUI::UpdateMailList() {
    for (auto& node : nodeList)
        if (node) Object::Destroy(*node.Get());
    nodeList.clear();
    if (!nodeParrent) return;
    auto rows =
        DBHelper::Read(DBHelper::MailDBPath(), "select id, title, message, item_jsons, sec, got from mail", {}, 6);
    // Indices follow the column order of the select above: id, title, message, item_jsons, sec,
    // got. Only a got cell of exactly "1" counts as received.
    for (const auto& row : rows) {
        Object& made = Build::Button("MailNode", row[1]).PreferredHeight(104).Make(nodeParrent.Get());
        auto& node = made.AddComponent<MailNode>();
        node.Init(ToInt(row[0]), row[1], row[2], row[3], ToInt(row[4]), row[5] == "1");
        // The click handler holds a handle and tests it, so it doesn't rely on the row still being
        // there.
        Engine::Handle<MailNode> handle(node);
        made.GetComponent<Ui::Button>()->Clicked.Add([handle] {
            if (handle) handle->OnTap();
        });
        nodeList.emplace_back(made);
    }
}

// Makes the tapped row the selection that ReceiveItem and DeleteMail work on, and offers the
// receive button only while that mail hasn't been received.
void PostUI::ShowMail(const std::string& title, const std::string& body, MailNode& selectedNode) {
    if (mailTitle) mailTitle->SetText(title);
    if (mailBody) mailBody->SetText(body);
    if (mailWindow) mailWindow->SetActive(true);
    selectedNode_ = Engine::Handle<MailNode>(selectedNode);
    HideItemReceiveBtn(selectedNode.Got());
}

void PostUI::OnMailClose() {
    if (mailWindow) mailWindow->SetActive(false);
    selectedNode_ = {};
}

void PostUI::HideItemReceiveBtn(bool hide) {
    if (itemReceiveBtn) itemReceiveBtn->SetActive(!hide);
}

void PostUI::ReceiveItem() {
    MailNode* node = selectedNode_.Get();
    if (!node) return;
    // A quick answer from the row's own flag; Post::ReceiveMail can still report AlreadyReceived,
    // which ReceiveItems handles.
    if (node->Got()) return Refuse("UI/already_received");
    node->ReceiveItems();
}

void PostUI::DeleteMail() {
    MailNode* node = selectedNode_.Get();
    if (!node) return;
    // The order of the two tests matters: a mail not yet received is refused before the delete is
    // tried, so its items aren't lost. A delete that returns false gets the same refusal.
    if (!node->Got() || !node->DeleteMailFromDB()) return Refuse("UI/receive_items_first");
    // Drops the selection before the rebuild destroys the row it refers to.
    OnMailClose();
    UpdateMailList();
}

void PostUI::OnClose() {
    Object::Destroy(Owner());
}

void MailNode::Init(std::int64_t mailID, const std::string& title, const std::string& message,
                    const std::string& itemsJson, std::int64_t sec, bool got) {
    mailID_ = mailID;
    // The language is picked here, once per row, so a later language change shows only after the
    // list is rebuilt.
    title_ = Post::TextInLanguage(title, Utility::GetCurrentLanguage());
    message_ = Post::TextInLanguage(message, Utility::GetCurrentLanguage());
    itemsJson_ = itemsJson;
    sec_ = sec;
    got_ = got;
    if (Object* label = Owner().FindDeep("Text"))
        if (auto* text = label->GetComponent<Ui::Label>()) text->SetText(title_);
}

void MailNode::OnTap() {
    if (auto* ui = Engine::World::Get().FindObjectOfType<PostUI>()) ui->ShowMail(title_, message_, *this);
}

// Returns true only when the items were handed over now, and only then is the row marked as got.
// After a refusal the mail stays unreceived here and can be tried again.
bool MailNode::ReceiveItems() {
    switch (Post::ReceiveMail(mailID_)) {
        case Post::Receive::Received:
            UpdateAsGot();
            return true;
        case Post::Receive::AlreadyReceived:
            Refuse("UI/already_received");
            return false;
        case Post::Receive::Unusable:
            Refuse("mail/damaged_attachment");
            return false;
        case Post::Receive::NoSpace:
            Refuse("etc/need_more_inventory_space");
            return false;
        // These two outcomes end without a toast or sound from this window.
        case Post::Receive::Refused:
        case Post::Receive::Missing:
            return false;
    }
    return false;
}

// Changes the row's flag and the open window's button; nothing is written to the database here.
// The flag is what lets DeleteMail go ahead without reloading the list.
void MailNode::UpdateAsGot() {
    got_ = true;
    if (auto* ui = Engine::World::Get().FindObjectOfType<PostUI>()) ui->HideItemReceiveBtn(true);
}

bool MailNode::DeleteMailFromDB() {
    return Post::DeleteMail(mailID_);
}

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace Engine {
class Object;
namespace Ui {
class Label;
}
}  // namespace Engine

class MailNode;

// The mail window: the stored server mail as a list, one mail read at a time, its attachments taken and a mail
// whose attachments were taken deleted. It fetches new mail when the last fetch is a while ago, and destroys itself
// when closed.
class PostUI : public Engine::Component {
  public:
    static constexpr const char* PrefabPath = "Prefabs/UI/PostCanvas";
    static void RegisterTemplates();

    void ShowMail(const std::string& title, const std::string& body, MailNode& selectedNode);
    void OnMailClose();
    void ReceiveItem();
    void DeleteMail();
    void OnClose();
    void HideItemReceiveBtn(bool hide);
    void UpdateMailList();
    void OnConnectionFinished();

    MailNode* SelectedNode() const { return selectedNode_.Get(); }
    const std::vector<Engine::Handle<Engine::Object>>& NodeList() const { return nodeList; }

    Engine::Handle<Engine::Object> nodeParrent, connectionImage, mailWindow, itemReceiveBtn;
    Engine::Handle<Engine::Ui::Label> mailTitle, mailBody;
    std::vector<Engine::Handle<Engine::Object>> nodeList;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    Engine::Handle<MailNode> selectedNode_;
};

// One row of the mail list.
class MailNode : public Engine::Component {
  public:
    void Init(std::int64_t mailID, const std::string& title, const std::string& message, const std::string& itemsJson,
              std::int64_t sec, bool got);
    void OnTap();
    // Takes the attachments; true once the loot service has accepted them and the mail is marked as taken.
    bool ReceiveItems();
    void UpdateAsGot();
    // Deletes the stored mail once its attachments were taken; false while they were not.
    bool DeleteMailFromDB();

    bool Got() const { return got_; }
    void SetGot(bool got) { got_ = got; }
    std::int64_t MailID() const { return mailID_; }
    const std::string& Title() const { return title_; }

  private:
    std::int64_t mailID_ = 0;
    std::string title_, message_, itemsJson_;
    std::int64_t sec_ = 0;
    bool got_ = false;
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

class AbstractPlayerEffect2;
class PlayerManager;

namespace Engine {
class Object;
}

namespace UI {

// One effect on the player in the status window: its icon, its name with the level, and the time it has left,
// counting down while the window is open.
class PlayerEffectContent final : public Engine::Component {
  public:
    static constexpr float Wait1sec = 1;
    void Init(AbstractPlayerEffect2& playerEffect);
    void StartCount(std::int64_t endTime);
    void SetIcon(const std::string& iconPath);
    void SetEffectName(const std::string& s);
    void SetEffectRemainTime(const std::string& s);

  private:
    Engine::Routine Count(std::int64_t endTime);
};

// The player's status window: the basic figures with the attribute resistances, the timed changes on the player,
// or the features, one page at a time.
class PlayerStatusEffectUI final : public Engine::Component {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/PlayerStatusEffectCanvas";
    using EffectFilter = std::function<bool(AbstractPlayerEffect2&)>;
    static void RegisterTemplate();

    static std::string GenBasicStatusStr(PlayerManager& player);
    void GenBasicStatusContent();
    void GenEachStatusEffectContents(const EffectFilter& effectFilter);

    void OnStatusBtn();
    void OnStatusChangesBtn();
    void OnFeatureBtn();
    void OnCloseButton();
    std::size_t ContentCount() const { return addedContents_.size(); }
    // The page on view, 0 to 2 in the order of the page buttons; its button is lit, as the notebook's tabs are.
    int ShownPage() const { return shownPage_; }

  protected:
    void OnEnable() override {
        GenBasicStatusContent();
        MarkPage(0);
    }
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

  private:
    void Clear();
    void MarkPage(int page);
    Engine::Object* ScrollContent() const;
    std::vector<Engine::Handle<Engine::Object>> addedContents_;
    int shownPage_ = 0;
};

}  // namespace UI

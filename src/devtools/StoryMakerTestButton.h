#pragma once

#include <memory>
#include <string_view>

#include "platform/core/Component.h"

class StoryMaker;

namespace Quarn::Dev {

// Shows a freshly made weapon legend at each press, to read how the sentences and words combine. Legends are told in
// Japanese, whatever language the game shows; the text comes out twice, as plain text and as rich text, the two ways
// the game's labels show a description.
class StoryMakerTestButton final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/StoryMakerTestButton";

    StoryMakerTestButton();
    ~StoryMakerTestButton() override;

    static void RegisterTemplate();
    void OnPress();

  protected:
    void Start() override;

  private:
    std::unique_ptr<StoryMaker> maker_;
};

}  // namespace Quarn::Dev

#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace Quarn::Dev {

// A sound board over every tune and sound effect the game ships: pick one by index, set a volume and play it, to hear
// how loud each is beside the others.
class DevSEVolume final : public Engine::Component {
  public:
    static constexpr std::string_view kTemplatePath = "Prefabs/UI/DevSEVolume";

    std::vector<std::string> bgmNames;
    std::vector<std::string> seNames;
    int bgmIndex = 0;
    int seIndex = 0;

    static void RegisterTemplate();

    // The names the sound player plays a folder's files by: each file with one of those extensions, without it,
    // sorted and each once. Empty when the folder is missing.
    static std::vector<std::string> ResourceNames(const std::filesystem::path& folder,
                                                  std::initializer_list<std::string_view> extensions);
    // An index moved by step, wrapping past either end of a list of count names; 0 for an empty list.
    static int StepIndex(int index, int step, int count);

    void OnPlayBGM();
    void OnStopBGM();
    void OnPlaySE();
    void OnBGMPlus() { MoveBGM(1); }
    void OnBGMMinus() { MoveBGM(-1); }
    void OnSEPlus() { MoveSE(1); }
    void OnSEMinus() { MoveSE(-1); }

  protected:
    void Start() override;

  private:
    void MoveBGM(int step);
    void MoveSE(int step);
    void ShowSelection();
    void SetLabel(std::string_view name, std::string text);
    float SliderValue(std::string_view name) const;
};

}  // namespace Quarn::Dev

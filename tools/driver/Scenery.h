#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WidgetTree.h"

namespace Driver {

// A thing in the world as the camera shows it.
struct SeenObject {
    std::string name;
    std::string kind;         // its tag, or its name when untagged
    glm::vec2 picture{0.0f};  // pixels of the screenshot
    float distance = 0.0f;    // metres from the camera
};

// The models in front of the camera and on the picture, nearest first. A model is the topmost object that draws
// itself or whose direct parts do.
std::vector<SeenObject> VisibleObjects();

// Widgets that show this text: exact matches before partial ones, tappable ones first.
std::vector<Engine::Ui::VisibleWidget> WidgetsShowing(const std::vector<Engine::Ui::VisibleWidget>& widgets,
                                                      const std::string& text);

}  // namespace Driver

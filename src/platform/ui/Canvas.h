#pragma once

#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Painter.h"

namespace Engine::Ui {

// The virtual canvas every window is laid out on, whatever the window's real size.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;
inline constexpr Rect kCanvasRect{0, 0, kCanvasWidth, kCanvasHeight};

// The root of a tree of widgets that covers the whole virtual canvas. Canvases stack by sort order; among equal
// orders the one enabled last lies on top, so a window opened again comes to the front. A blocking canvas (a dialog)
// takes every pointer event that reaches it, also where none of its widgets is, so nothing beneath it can be tapped.
// A canvas inside another canvas's tree is part of that tree and is drawn with it.
class Canvas final : public Component {
  public:
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool BlocksBelow() const { return blocksBelow_; }
    void SetBlocksBelow(bool on) { blocksBelow_ = on; }
    // What the back key does on this canvas when no close button of it can be tapped: the No of a question, the
    // closing of a list. Empty: the key looks for a close button only.
    const std::function<void()>& BackAction() const { return backAction_; }
    void SetBackAction(std::function<void()> action) { backAction_ = std::move(action); }

    // Active root canvases, bottom first.
    static std::vector<Canvas*> Stack();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    int sortOrder_ = 0;
    bool blocksBelow_ = false;
    std::function<void()> backAction_;
    std::uint64_t enabledAt_ = 0;
};

}  // namespace Engine::Ui

/*
 * Answers questions about a key from the catalogue already known, without fetching one, and puts a
 * dimming panel behind a window.
 */
#include "online/dlc/Util.h"

#include <string>

#include "online/dlc/ContentBundles.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace Quarn::QuarnDLC {

bool Util::HasKey(std::string_view key) {
    if (ContentBundles::Address().empty()) return false;
    auto known = ContentBundles::Known();
    return known && ContentBundles::Select(*known, {std::string(key)}).has_value();
}

// Nothing means that no catalogue is known or the key is not offered, while 0 means there is
// nothing to fetch.
std::optional<std::int64_t> Util::GetDownloadSize(std::string_view key) {
    if (ContentBundles::Address().empty()) return 0;
    auto known = ContentBundles::Known();
    if (!known) return std::nullopt;
    auto selected = ContentBundles::Select(*known, {std::string(key)});
    if (!selected) return std::nullopt;
    return ContentBundles::MissingBytes(*selected);
}

Engine::Object& Util::GenBlockPanel(Engine::Object& target, std::optional<glm::vec4> color) {
    auto& panel = Engine::Object::Create("BlockPanel", target.Parent());
    panel.AddComponent<Engine::Ui::Image>().SetColor(color.value_or(glm::vec4(0, 0, 0, 0.5f)));
    auto& widget = Engine::Ui::Widget::Of(panel);
    widget.Stretch();
    // With the target at index 2, the panel takes 2 and the target 3, so the panel lies directly
    // behind it.
    int index = target.SiblingIndex();
    panel.SetSiblingIndex(index);
    target.SetSiblingIndex(index + 1);
    return panel;
}

}  // namespace Quarn::QuarnDLC

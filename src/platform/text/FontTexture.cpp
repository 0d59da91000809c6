#include <algorithm>

#include "platform/text/Font.h"

namespace Engine {

SharedTexture Font::Texture() {
    if (atlas_.width == 0 || atlas_.height == 0) return nullptr;
    if (!texture_ || textureHeight_ != atlas_.height) {
        texture_ = CreateTexture(atlas_, true);
        textureHeight_ = texture_ ? atlas_.height : 0;
        dirtyTop_ = dirtyBottom_ = 0;
        return texture_;
    }
    if (dirtyTop_ < dirtyBottom_) {
        // Only the changed rows travel; rows are whole, so the copy is one block of the bitmap.
        Image part;
        part.width = atlas_.width;
        part.height = dirtyBottom_ - dirtyTop_;
        auto row = static_cast<std::size_t>(atlas_.width) * 4;
        auto first = atlas_.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(dirtyTop_));
        part.rgba.assign(first, first + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(part.height)));
        UpdateTexture(*texture_, part, 0, dirtyTop_);
        dirtyTop_ = dirtyBottom_ = 0;
    }
    return texture_;
}

}  // namespace Engine

/*
 * Finds a component by its object's name below a root, and declares a helper for adding text.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"

// Pieces the builder's files share.
namespace Engine::Build::Detail {

Ui::Label& AddText(Object& o, const std::string& text, const Ui::TextStyle& style);

template <class T>
T* Find(Object& root, std::string_view name) {
    Object* o = root.FindDeep(name);
    // Null means either no such object or no T on it.
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace Engine::Build::Detail

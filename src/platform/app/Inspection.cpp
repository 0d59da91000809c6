/*
 * Keeps the widget sources in a table by token and has each append to one list.
 */
#include "platform/app/Inspection.h"

#include <map>

namespace Engine {
namespace {

struct Sources {
    // Tokens only grow and the map is sorted by them, so walking it follows the order of adding.
    std::map<int, Inspection::WidgetSource> byToken;
    int next = 1;
};

Sources& S() {
    static Sources sources;
    return sources;
}

}  // namespace

int Inspection::AddWidgetSource(WidgetSource source) {
    int token = S().next++;
    S().byToken.emplace(token, std::move(source));
    return token;
}

void Inspection::RemoveWidgetSource(int token) {
    S().byToken.erase(token);
}

std::vector<VisibleWidget> Inspection::Widgets() {
    std::vector<VisibleWidget> out;
    // Walks a copy, so a source may add or remove sources while it runs.
    auto sources = S().byToken;
    for (auto& [token, source] : sources) source(out);
    return out;
}

}  // namespace Engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/World.h"

namespace Engine::Ui {
class EventSystem;
}

// Small functions nearly every part of the game calls: messages and terms, the scene and its objects, durations and
// enumerations. Sharing a screenshot lives in app/util/Share.h. The random functions live in
// app/random/RandomFunctions.h, the cipher and the device files in app/cipher/.
namespace Utility {

// The scene that every launch starts in. It is not one of the scenes the game changes to.
inline constexpr const char* kStartSceneName = "Start";

// ---- messages and text ----

// The last result of Translate.
inline std::string transLated;

// Shows the message through the registry's toast (silent until a toast panel is there); with a sound path, also
// plays that effect at 0.4.
void Toast(const std::string& msg, const std::optional<std::string>& sePath = std::nullopt);
// The term's text in the current language. A term that is missing, or whose text is empty, gives the term itself
// with retTermInFail, and the empty text without.
std::string Translate(std::string_view term, bool retTermInFail = false);
void TransToast(std::string_view baseMSG, bool retTermInFail = true,
                const std::optional<std::string>& sePath = std::nullopt);
// A duration as words: seconds up to a minute, minutes up to an hour, hours and minutes up to a day, then days and
// hours. Divisions truncate; a negative duration is a negative number of seconds.
std::string GenReadableSec(std::int64_t sec);
inline std::string GenReadableSec(int sec) {
    return GenReadableSec(static_cast<std::int64_t>(sec));
}
std::string GetCurrentLanguage();
inline std::string CurrentLangauge() {
    return GetCurrentLanguage();
}
bool IsJapaneseMode();
// Numbers and dates are written and read the same way whatever the player's locale.
void SetEnglishCultureInfo();
// Kilocalories of a walk: metres and kilograms in, truncated toward zero.
int CalcWalkingKiloCalory(float distance, float weight);

// ---- scenes and objects ----

// The object named "Manager" that carries the scene's managers, or nothing.
Engine::Object* GetManager();
std::string SceneName();
// Whether the game has a scene of that name to change to; the start scene does not count.
bool HasScene(std::string_view name);
void SetActiveIfNotNull(Engine::Object* go, bool active);
// Every loaded object, active or not, the scene-independent ones included.
std::vector<Engine::Object*> GetAllObjectsInScene();
template <class TComp>
std::vector<TComp*> GetComponentsOnScene() {
    return Engine::World::Get().FindObjectsOfType<TComp>(true);
}
// The object and its active descendants, each after all of its own descendants, depth first. The walk stops listing
// after `limitTransformNum` visits and warns "Too many Transforms" for each visit refused.
std::vector<Engine::Object*> GetAllTransform(Engine::Object& parent, int limitTransformNum = 500);
// Whether the pointer lies over an interface element, passing over the canvases and objects of the given names.
bool IsPointerOnUI(const Engine::Ui::EventSystem& eventSystem, const std::vector<std::string>& ignoreCanvasNames = {},
                   const std::vector<std::string>& ignoreGUIObjectNames = {});
// The game runs as in its editor: the setting "developer".
bool IsRunOnEditor();

// ---- enumerations ----

// The member of that exact name; any other text is an error.
template <Engine::NamedEnum E>
E EnumParse(std::string_view value) {
    return Engine::ParseEnumOrThrow<E>(value);
}
// Any number is accepted, a member's or not.
template <class E>
E Int2Enum(int value) {
    return static_cast<E>(value);
}
// Member names in ascending order of value.
template <Engine::NamedEnum E>
std::vector<std::string> GetEnumNames() {
    const auto& table = Engine::EnumTableOf<E>();
    std::vector<std::size_t> order(table.names.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return table.values[a] < table.values[b]; });
    std::vector<std::string> names;
    for (std::size_t i : order) names.emplace_back(table.names[i]);
    return names;
}

}  // namespace Utility

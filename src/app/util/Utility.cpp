/*
 * Small helpers over the engine's localization, world, settings and sound. Text runs one way
 * through them: TransToast calls Translate, which also leaves its result in the shared transLated,
 * and hands the text to Toast. GetAllTransform walks an object tree with one visit counter shared
 * by the whole recursion.
 */
#include "app/util/Utility.h"

#include <fmt/format.h>

#include <algorithm>
#include <clocale>
#include <locale>

#include "app/registry/IToast.h"
#include "app/registry/Locator.h"
#include "app/sound/Speaker.h"
#include "platform/core/Log.h"
#include "platform/io/Settings.h"
#include "platform/text/Localization.h"

namespace Utility {

void Toast(const std::string& msg, const std::optional<std::string>& sePath) {
    Locator::GetToast().AddText(msg);
    if (sePath) Speaker::Instance().PlaySound(*sePath, 0.4f);
}

std::string Translate(std::string_view term, bool retTermInFail) {
    using Fallback = Engine::Localization::Fallback;
    // Each call overwrites the shared string, including those made by TransToast and
    // GenReadableSec. The caller receives a copy that later calls do not change.
    transLated = Engine::Localization::Translate(term, retTermInFail ? Fallback::Term : Fallback::Empty);
    return transLated;
}

void TransToast(std::string_view baseMSG, bool retTermInFail, const std::optional<std::string>& sePath) {
    Toast(Translate(baseMSG, retTermInFail), sePath);
}

std::string GenReadableSec(std::int64_t sec) {
    // A missing unit falls back to its term, so the number never stands without one.
    auto unit = [](std::string_view term) { return Translate(term, true); };
    // The limits belong to the smaller unit: 60 gives 60 seconds, 61 gives 1 minute, 3600 gives 60
    // minutes.
    if (sec <= 60) return fmt::format("{} {}", sec, unit("etc/sec"));
    if (sec <= 3600) return fmt::format("{} {}", sec / 60, unit("etc/minute"));
    // 86400 still reads 24 hours 0 minutes. One second more gives 1 day 0 hours.
    if (sec <= 86400)
        return fmt::format("{} {} {} {}", sec / 3600, unit("etc/hour"), sec % 3600 / 60, unit("etc/minute"));
    // 93784 s is 1 day with 7384 s left, which is 2 hours; the remaining minutes are dropped.
    return fmt::format("{} {} {} {}", sec / 86400, unit("etc/day"), sec % 86400 / 3600, unit("etc/hour"));
}

std::string GetCurrentLanguage() {
    return std::string(Engine::Localization::CurrentName());
}

bool IsJapaneseMode() {
    return Engine::Localization::Current() == Engine::Language::Japanese;
}

void SetEnglishCultureInfo() {
    // Streams built after this call take the classic locale. Those that already exist keep the one
    // they have.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_NUMERIC, "C");
    std::setlocale(LC_TIME, "C");
}

int CalcWalkingKiloCalory(float distance, float weight) {
    // At 60 kg this is 0.04725 kcal per metre, so 1000 m give 47.25, returned as 47.
    float perMetre = weight * 0.0007875f;
    float kcal = perMetre * distance;
    return static_cast<int>(kcal);
}

Engine::Object* GetManager() {
    return Engine::World::Get().Find("Manager");
}

std::string SceneName() {
    return Engine::World::Get().ActiveScene().Name();
}

bool HasScene(std::string_view name) {
    // The names searched are listed in the log, to tell a scene that is missing from one that is misspelt.
    Engine::Log::Info("DBG Scene Names");
    bool found = false;
    for (const std::string& scene : Engine::World::Get().SceneNames()) {
        if (scene == kStartSceneName) continue;
        Engine::Log::Info("{}", scene);
        // The loop goes on after a match so that the log holds the complete list.
        if (scene == name) found = true;
    }
    return found;
}

void SetActiveIfNotNull(Engine::Object* go, bool active) {
    if (go) go->SetActive(active);
}

std::vector<Engine::Object*> GetAllObjectsInScene() {
    return Engine::World::Get().AllObjects(true);
}

namespace {

// Adds a node after its children. The visit is counted on the way down, so a parent has its place
// before its descendants use up the limit. With a limit of 2 and three active leaf children, the
// list holds the first child and the parent, and two warnings are logged.
void Visit(Engine::Object& node, int limit, int& visits, std::vector<Engine::Object*>& out) {
    if (++visits > limit) {
        Engine::Log::Warning("Too many Transforms");
        return;
    }
    // An inactive child is passed over with its whole subtree and costs no visit. The starting
    // object itself is not tested.
    for (const auto& child : node.Children())
        if (child->IsAlive() && child->ActiveSelf()) Visit(*child, limit, visits, out);
    out.push_back(&node);
}

}  // namespace

std::vector<Engine::Object*> GetAllTransform(Engine::Object& parent, int limitTransformNum) {
    std::vector<Engine::Object*> out;
    int visits = 0;
    Visit(parent, limitTransformNum, visits, out);
    return out;
}

bool IsRunOnEditor() {
    auto& settings = Engine::Settings::Get();
    // The declaration is checked first, so an undeclared setting counts as false and its value is
    // not asked for.
    return settings.IsDeclared("developer") && settings.Bool("developer");
}

}  // namespace Utility

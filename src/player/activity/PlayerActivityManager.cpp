/*
 * Shows tutorial pages as routines run on the scene's manager component and remembers each kind by
 * a flag. Callers reach the component through Instance, which caches it in a handle, searches the
 * scene when the handle is empty and creates the component as a last resort. Both TryTutorial
 * forms test the flag, start the routine, then set the flag.
 */
#include "player/activity/PlayerActivityManager.h"

#include "app/flags/Flag.h"
#include "app/util/Utility.h"
#include "online/help/WebViewManager.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {

// One handle shared by Instance, which fills it, and OnDestroy, which empties it.
Engine::Handle<PlayerActivityManager>& Cached() {
    static Engine::Handle<PlayerActivityManager> instance;
    return instance;
}

std::string FlagOf(PlayerActivityManager::Tutorial t) {
    return std::string(Engine::EnumName(t));
}

}  // namespace

PlayerActivityManager* PlayerActivityManager::Instance() {
    auto& cached = Cached();
    if (cached) return cached.Get();
    PlayerActivityManager* found = Engine::World::Get().FindObjectOfType<PlayerActivityManager>();
    if (!found) {
        Engine::Object* manager = Utility::GetManager();
        if (!manager) manager = &Engine::Object::Create("Manager");
        found = &manager->AddComponent<PlayerActivityManager>();
    }
    cached = Engine::Handle<PlayerActivityManager>(found);
    return found;
}

std::string PlayerActivityManager::PagePath(const std::string& name) {
    return Utility::Translate("url/local_lang") + "tutorial/" + name + ".html";
}

void PlayerActivityManager::TryTutorial(Tutorial t, const std::string& name, bool showIfAlreadyShown) {
    const std::string path = PagePath(name);
    // With showIfAlreadyShown the page opens again although the flag is set.
    if (Flag::Check(FlagOf(t)) && !showIfAlreadyShown) return;
    StartRoutine(WebViewManager::SetShowHTML(path));
    Flag::UpdateOrInsertValue(FlagOf(t), 1);
}

void PlayerActivityManager::TryTutorial(Tutorial t, const std::vector<std::string>& nameList) {
    Engine::Log::Info("On TryTutorial");
    // One flag covers the whole list, so the pages are shown or skipped together.
    if (Flag::Check(FlagOf(t))) return;
    std::vector<std::string> paths;
    for (const std::string& name : nameList) paths.push_back(PagePath(name));
    // The paths are moved into the routine, which goes on after this call has returned and its
    // locals are gone.
    StartRoutine(WebViewManager::ShowMultiHTML(std::move(paths)));
    Flag::UpdateOrInsertValue(FlagOf(t), 1);
}

void PlayerActivityManager::OnEnable() {
    const std::string scene = Utility::SceneName();
    // Runs on every enabling in these scenes; the flag check stops repeats.
    if (scene == "Main" || scene == "WebViewTest") TryTutorial(Tutorial::first_tutorial, {"first", "goal", "quest1"});
}

void PlayerActivityManager::OnDestroy() {
    // Another instance being destroyed must not clear the handle to the one in use.
    if (Cached().Get() == this) Cached() = {};
}

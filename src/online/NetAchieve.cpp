#include "online/NetAchieve.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

NetAchieve& NetAchieve::Instance() {
    if (auto* found = Engine::World::Get().FindObjectOfType<NetAchieve>(true)) return *found;
    auto& object = Engine::Object::Create("NetAchieve");
    Engine::Object::DontDestroyOnLoad(object);
    return object.AddComponent<NetAchieve>();
}

void NetAchieve::StartPushAchieve(const std::string& message, std::function<void(const std::string&)>,
                                  std::function<void()>) {
    // TODO(achievement messages): nothing is sent yet.
    Engine::Log::Debug("achievement message {} not sent", message);
}

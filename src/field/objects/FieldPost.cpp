/*
 * Shows whether stored mail is unread and opens the mail window on request. Start sets the mark
 * from what is stored, and only when nothing is unread does it send a request, with ShowMailMark
 * as the callback that sets the mark again.
 */
#include "field/objects/FieldPost.h"

#include <glm/geometric.hpp>

#include "app/sound/SpeakerPaths.h"
#include "app/util/Utility.h"
#include "field/FieldManager.h"
#include "online/Post.h"
#include "online/VersionChecker.h"
#include "platform/core/Templates.h"
#include "platform/core/World.h"
#include "ui/hud/PlayerStatusUI.h"

namespace Quarn::Field {

namespace {

// A free function without a tie to the post box, so the request's callback does not depend on the
// box still existing; a scene without a status display is passed over.
void ShowMailMark() {
    if (auto* status = Engine::World::Get().FindObjectOfType<::PlayerStatusUI>(true))
        status->ShowMailNotifyIcon(Post::HasUnreadMail());
}

}  // namespace

void FieldPost::Start() {
    Post::InitMailTable();
    ShowMailMark();
    if (Post::HasUnreadMail()) return;
    Post::WebRequest(&ShowMailMark);
}

bool FieldPost::IsReach(const glm::vec3& actorPos) {
    return glm::distance(actorPos, Owner().Position()) <= ReachDistance;
}

std::vector<FieldObject::InteractType> FieldPost::GetInteractTypeList() {
    using T = FieldObject::InteractType;
    return {T::move, T::check_post};
}

void FieldPost::CheckPost() {
    // Prepared is asked first, so a version not known yet gets its own message instead of the call
    // to update.
    if (!VersionChecker::Prepared()) {
        Utility::TransToast("etc/cannot_use_function_now", true, SpeakerPaths::ngSE1);
        return;
    }
    if (!VersionChecker::IsLatest()) {
        Utility::TransToast("etc/need2update4using", true, SpeakerPaths::ngSE1);
        return;
    }
    Engine::Templates::Instantiate(postCanvasPrefab, Engine::World::Get().Find("Canvases"));
    if (auto* field = FieldManager::Instance()) field->CancelInteractAndMove();
}

}  // namespace Quarn::Field

#pragma once

#include <string>
#include <vector>

#include "field/FieldInterfaces.h"
#include "platform/core/Component.h"

namespace Quarn::Field {

// The farm's post box. At scene start it shows the status display's mail mark while stored mail is unread, and
// otherwise fetches new mail; checking it opens the mail window once the game is known to be the latest version.
class FieldPost final : public Engine::Component, public IFieldInteract, public IPost {
  public:
    static constexpr float ReachDistance = 2.5f;

    std::string postCanvasPrefab = "Prefabs/UI/PostCanvas";

    bool IsReach(const glm::vec3& actorPos) override;
    void Check() override {}
    std::vector<FieldObject::InteractType> GetInteractTypeList() override;
    void CheckPost() override;

  protected:
    void Start() override;
};

}  // namespace Quarn::Field

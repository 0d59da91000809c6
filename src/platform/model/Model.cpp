#include "platform/model/Model.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/model/Animator.h"
#include "platform/model/ModelPose.h"
#include "platform/model/Primitives.h"
#include "platform/render/MeshRenderer.h"

namespace Engine {
namespace {

// Half the widest horizontal extent of a part's mesh at rest scale, in metres.
float Footprint(const MeshData& mesh, const glm::vec3& scale) {
    glm::vec3 lo{1e9f}, hi{-1e9f};
    for (const auto& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    glm::vec3 extent = (hi - lo) * glm::abs(scale);
    return std::max(extent.x, extent.z) * 0.5f;
}

// Each shaded part leaves its own soft blob on the ground; the eyes and buttons of a model would only speckle the
// shadow of its body, so parts much narrower than the widest cast none.
constexpr float kShadowFootprintShare = 0.3f;

}  // namespace

Model::Model(ModelDef def) : def_(std::make_shared<const ModelDef>(std::move(def))) {
    for (const auto& part : def_->parts) {
        if (part.shape.kind == ModelShapeKind::None)
            meshes_.emplace_back();
        else
            meshes_.push_back(std::make_shared<const MeshData>(BuildShapeMesh(part.shape, part.color)));
    }
    std::vector<float> footprints;
    float widest = 0.0f;
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        footprints.push_back(meshes_[i] ? Footprint(*meshes_[i], def_->parts[i].rest.scale) : 0.0f);
        widest = std::max(widest, footprints.back());
    }
    for (float f : footprints) castsShadow_.push_back(f >= widest * kShadowFootprintShare);
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const auto& mesh : meshes_)
        if (mesh) count += mesh->TriangleCount();
    return count;
}

void Model::Build(Object& root) const {
    const auto rest = RestPose(*def_);
    std::vector<Object*> parts;
    parts.reserve(def_->parts.size());
    for (std::size_t i = 0; i < def_->parts.size(); ++i) {
        const ModelPart& part = def_->parts[i];
        // Parents come first, so the parent's object already exists.
        Object* parent = part.parent < 0 ? &root : parts[static_cast<std::size_t>(part.parent)];
        Object& object = Object::Create(part.name, parent);
        object.SetLocalPosition(rest[i].position);
        object.SetLocalRotation(rest[i].rotation);
        object.SetLocalScale(rest[i].scale);
        if (meshes_[i]) object.AddComponent<MeshRenderer>(meshes_[i]).Material().castsShadow = castsShadow_[i];
        parts.push_back(&object);
    }
    for (const auto& point : def_->points) {
        Object* parent = point.parent < 0 ? &root : parts[static_cast<std::size_t>(point.parent)];
        Object& object = Object::Create(point.name, parent);
        object.SetLocalPosition(point.transform.position);
        object.SetLocalRotation(RotationFromDegrees(point.transform.rotation));
        object.SetLocalScale(point.transform.scale);
    }
    std::vector<Handle<Object>> handles(parts.begin(), parts.end());
    root.AddComponent<Animator>(def_, std::move(handles));
}

}  // namespace Engine

#include "platform/navigation/NavGeometry.h"

#include "platform/core/Object.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace Engine::Detail {
namespace {

// A box given by its middle and half extents in the object's space, as twelve triangles facing out. The mesh is
// built from surfaces, so a walkable floor closed in by a solid (the floor under a pillar) would stay walkable:
// ceilings laid through the solid, closer together than a walker is tall, leave no room to stand inside it.
void AddBox(NavInput& input, const Object& o, const glm::vec3& centre, const glm::vec3& half, float fillStep) {
    glm::vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        glm::vec3 sign{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        c[i] = o.TransformPoint(centre + sign * half);
    }
    const glm::vec3 middle = o.TransformPoint(centre);
    static constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : kFaces) {
        for (const auto& [a, b, d] : {std::tuple{f[0], f[1], f[2]}, std::tuple{f[0], f[2], f[3]}}) {
            // Wound so that the face's normal points away from the middle, whatever the object's scale does.
            glm::vec3 normal = glm::cross(c[b] - c[a], c[d] - c[a]);
            if (glm::dot(normal, (c[a] + c[b] + c[d]) / 3.0f - middle) >= 0.0f)
                input.AddTriangle(c[a], c[b], c[d]);
            else
                input.AddTriangle(c[a], c[d], c[b]);
        }
    }
    const float height = o.TransformDirection(glm::vec3(0, half.y * 2.0f, 0)).y * glm::abs(o.LossyScale()).y;
    const int fills = fillStep > 0.0f ? static_cast<int>(std::abs(height) / fillStep) : 0;
    for (int k = 1; k <= fills; ++k) {
        const float y = -half.y + 2.0f * half.y * static_cast<float>(k) / static_cast<float>(fills + 1);
        glm::vec3 q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = o.TransformPoint(centre + glm::vec3((i & 1) ? half.x : -half.x, y, (i & 2) ? half.z : -half.z));
        for (const auto& [a, b, d] : {std::tuple{0, 1, 3}, std::tuple{0, 3, 2}}) {
            // Facing down, so that the fill itself is never walkable.
            if (glm::cross(q[b] - q[a], q[d] - q[a]).y <= 0.0f)
                input.AddTriangle(q[a], q[b], q[d]);
            else
                input.AddTriangle(q[a], q[d], q[b]);
        }
    }
}

void AddMesh(NavInput& input, const Object& o, const MeshData& mesh) {
    const glm::mat4& m = o.WorldMatrix();
    const std::size_t count = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;
        auto world = [&](std::uint32_t k) { return glm::vec3(m * glm::vec4(mesh.vertices[k].position, 1.0f)); };
        input.AddTriangle(world(a), world(b), world(c));
    }
}

void AddCollider(NavInput& input, const Object& o, const Collider& collider, float fillStep) {
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        AddBox(input, o, box->Centre(), glm::abs(box->Size()) * 0.5f, fillStep);
    } else if (auto* mesh = dynamic_cast<const MeshCollider*>(&collider)) {
        if (mesh->Mesh()) AddMesh(input, o, *mesh->Mesh());
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // Round shapes stand as the boxes around them: they block a little more than they fill.
        const glm::vec3 s = glm::abs(o.LossyScale());
        const float largest = std::max(s.x, std::max(s.y, s.z));
        const float r = std::abs(sphere->Radius()) * largest;
        AddBox(input, o, sphere->Centre(), glm::vec3(r) / glm::max(s, glm::vec3(1e-6f)), fillStep);
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        glm::vec3 half(std::abs(capsule->Radius()));
        half[static_cast<int>(capsule->Axis())] = std::max(std::abs(capsule->Height()) * 0.5f, half.x);
        AddBox(input, o, capsule->Centre(), half, fillStep);
    }
}

void Gather(NavInput& input, const Object& o, LayerMask layers, bool meshes, float fillStep) {
    if (!o.IsAlive() || o.IsDestroyQueued() || !o.ActiveSelf()) return;
    // What walks or carves is no ground and no wall.
    if (o.GetComponent<NavAgent>() || o.GetComponent<NavObstacle>()) return;
    if (auto* marker = o.GetComponent<NavGeometry>(); marker && marker->Enabled()) {
        if (marker->Mode() == NavGeometryMode::Ignore) return;
        meshes = true;
    }
    if (layers.Contains(o.Layer())) {
        for (auto* collider : o.GetComponents<Collider>())
            if (collider->Enabled() && !collider->IsTrigger()) AddCollider(input, o, *collider, fillStep);
        if (meshes)
            for (auto* renderer : o.GetComponents<MeshRenderer>())
                if (renderer->Component::Enabled() && renderer->Mesh()) AddMesh(input, o, *renderer->Mesh());
    }
    for (const auto& child : o.Children()) Gather(input, *child, layers, meshes, fillStep);
}

}  // namespace

NavInput GatherNavInput(const std::vector<Object*>& roots, LayerMask layers, float fillStep) {
    NavInput input;
    for (const Object* root : roots) {
        bool meshes = false, ignored = false;
        // A subtree gathered on its own still counts the nearest marker above it.
        for (const Object* up = root->Parent(); up; up = up->Parent())
            if (auto* marker = up->GetComponent<NavGeometry>(); marker && marker->Enabled()) {
                ignored = marker->Mode() == NavGeometryMode::Ignore;
                meshes = !ignored;
                break;
            }
        if (!ignored) Gather(input, *root, layers, meshes, fillStep);
    }
    return input;
}

}  // namespace Engine::Detail

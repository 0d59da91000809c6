#pragma once

#include <memory>
#include <vector>

#include "platform/model/ModelDef.h"
#include "platform/render/MeshData.h"

namespace Engine {

class Object;

// A loaded model: its description and one mesh per shaped part, built once when the model loads, so that three
// hundred slimes on the map share one set of meshes.
class Model {
  public:
    explicit Model(ModelDef def);

    const ModelDef& Def() const { return *def_; }
    const std::shared_ptr<const ModelDef>& SharedDef() const { return def_; }
    // Null for a part without a shape.
    const SharedMesh& PartMesh(std::size_t part) const { return meshes_[part]; }
    std::size_t TriangleCount() const;

    // Fills `root` with one object per part, parented as declared and carrying a MeshRenderer when it has a shape,
    // an empty object per point, and an Animator on the root itself. Parts less than a third as wide as the widest
    // part cast no ground shadow of their own.
    void Build(Object& root) const;

  private:
    std::shared_ptr<const ModelDef> def_;
    std::vector<SharedMesh> meshes_;
    std::vector<bool> castsShadow_;
};

}  // namespace Engine

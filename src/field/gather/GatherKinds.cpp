/*
 * Lets scene and template files describe a gathering point, checking the designer's values before
 * they enter the point's record.
 */
#include "field/gather/GatherKinds.h"

#include "field/gather/FieldPickUPPoint.h"
#include "field/scene/FieldKindRegistry.h"
#include "field/scene/SceneError.h"

namespace Quarn::Field {

using Scene::DesignerParams;
using Scene::FieldKindRegistry;

void RegisterGatherKinds() {
    FieldKindRegistry::Register<FieldPickUPPoint>("FieldPickUPPoint", [](FieldPickUPPoint& point, DesignerParams& p) {
        point.prefabPath = p.Text("prefabPath", point.prefabPath);
        point.spawnRate = p.Float("spawnRate", point.spawnRate);
        // Read as int so the check sees the number as written; narrowed first, 256 would become 0
        // and pass.
        const int min = p.Int("min", point.param.min);
        const int max = p.Int("max", point.param.max);
        if (min < 0 || max > 255 || min > max)
            throw Scene::SceneError(p.Where() + ": min and max are counts from 0 to 255, min no more than max");
        point.param.min = static_cast<std::uint8_t>(min);
        point.param.max = static_cast<std::uint8_t>(max);
        // Without a type the point keeps the one it has, while an unknown name stops with an error
        // that tells where it stands.
        if (p.Has("type")) {
            const std::string name = p.Text("type");
            const auto type = PickUpRules::TypeNamed(name);
            if (!type) throw Scene::SceneError(p.Where() + ": no gathering point of type '" + name + "'");
            point.param.type = *type;
        }
    });
}

}  // namespace Quarn::Field

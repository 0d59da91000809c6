/*
 * Maps a decoration kind to a template and scale range, and builds the scenery object from that
 * entry. MakeObjectOnMap asks LookOf for the look, instantiates its template under a shared
 * parent, then applies the random scale and yaw. Both functions are static and keep no state here;
 * the randomness comes from the global generator, so the order and number of draws affect whatever
 * else uses it.
 */
#include "worldmap/objects/MapDecoration.h"

#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "worldmap/placement/MapParents.h"

std::optional<MapDecoration::Look> MapDecoration::LookOf(G::DecorationType dType) {
    using D = G::DecorationType;
    switch (dType) {
        case D::tree_a:
            // tree_a and big_tree share one template and differ only in scale: 12 to 15 here, 30
            // to 40 for the big one.
            return Look{"Prefabs/Decorations/Tree1", glm::vec2(12, 15)};
        case D::big_tree:
            return Look{"Prefabs/Decorations/Tree1", glm::vec2(30, 40)};
        case D::bush:
            return Look{"Prefabs/Decorations/Bush1", glm::vec2(20, 30)};
        case D::mushroom:
            return Look{"Prefabs/Decorations/Mushroom1", glm::vec2(30, 40)};
        case D::mountain_floor:
            // No range from here on: these templates keep the scale they were made with.
            return Look{"Prefabs/Decorations/mountain_floor", std::nullopt};
        case D::dandelion_tree:
            return Look{"Prefabs/Decorations/dandelion_tree", std::nullopt};
        case D::glow_orb_plant:
            return Look{"Prefabs/Decorations/glow_orb_plant", std::nullopt};
        case D::shoal_sand1:
            return Look{"Prefabs/Decorations/Shoal_Sand1", std::nullopt};
        case D::shoal_sand2:
            return Look{"Prefabs/Decorations/Shoal_Sand2", std::nullopt};
        case D::lying_skelton:
            return Look{"Prefabs/Decorations/lying_skelton", std::nullopt};
        case D::big_leaf_plant:
            return Look{"Prefabs/Decorations/big_leaf_plant", std::nullopt};
        case D::swamp_a:
            return Look{"Prefabs/Decorations/PondGroup", std::nullopt};
        case D::statue1:
            return Look{"Prefabs/Decorations/SM_Env_Statue_03", std::nullopt};
        case D::statue2:
            return Look{"Prefabs/Decorations/SM_Env_Statue_04", std::nullopt};
        case D::ancient_entrance:
            return Look{"Prefabs/Decorations/SM_Env_Entrance_Crypt_03", std::nullopt};
        case D::well:
            return Look{"Prefabs/Decorations/SM_Bld_Well_01", std::nullopt};
        case D::wood_house:
            return Look{"Prefabs/Decorations/SM_Bld_Hut_01", std::nullopt};
        case D::tree_stump:
            return Look{"Prefabs/Decorations/SM_Env_TreeStump", std::nullopt};
        case D::crate_group:
            return Look{"Prefabs/Decorations/CrateGroup", std::nullopt};
        case D::flower_a:
            return Look{"Prefabs/Decorations/SM_Env_Flower_04", std::nullopt};
        case D::flower_b:
            return Look{"Prefabs/Decorations/SM_Env_Flower_06", std::nullopt};
        default:
            // A new enum value without a case lands here and yields no object, with no error
            // raised.
            return std::nullopt;
    }
}

Engine::Object* MapDecoration::MakeObjectOnMap(G::DecorationType dType, const glm::vec3& pos) {
    Engine::Random& random = Engine::Random::Global();
    // Drawn before the kind is looked up, so a kind without a template still uses up one random
    // number. Moving this line would shift the sequence for later draws.
    const float yaw = random.Range(0.0f, 360.0f);
    std::optional<Look> look = LookOf(dType);
    if (!look) return nullptr;
    Engine::Object* made =
        Engine::Templates::Instantiate(look->path, pos, glm::quat(1, 0, 0, 0), MapParents::Get("MapDecorations"));
    // A template that cannot be instantiated ends the same way as an unknown kind, so callers have
    // to expect a null pointer.
    if (!made) return nullptr;
    if (look->scale) {
        // A second draw, made only for kinds with a range: a bush uses two random numbers, a well
        // one.
        const float s = random.Range(look->scale->x, look->scale->y);
        made->SetLocalScale(s);
    }
    // The object was created with the identity rotation, so this turn about the vertical axis
    // alone decides which way it faces.
    made->Rotate({0.0f, yaw, 0.0f}, true);
    return made;
}

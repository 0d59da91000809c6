#pragma once

#include <string>
#include <string_view>

class AbstractPlayerEffect2;
class PlayerManager;
namespace Engine {
class Object;
}

namespace Quarn::Feature {

// Makes a feature's effect from its name.
class FeatureEffectGenerator {
  public:
    // Adds the named feature to the object; any other name throws std::out_of_range naming "featureName". The
    // level is the stored one and changes nothing of the effect.
    static AbstractPlayerEffect2& Generate(std::string_view featureName, int level, Engine::Object& attachTarget);
};

// Stores, removes and attaches the features. A feature won in play is a flag "_feature_" + name whose value is its
// level: owned while the flag exists, the level only keeps a lower grant from replacing a higher one. The level
// feature follows the player's level instead.
class FeatureUtil {
  public:
    static constexpr std::string_view FlagPrefix = "_feature_";

    // 0 when not owned.
    static int GetFeatureLevel(std::string_view featureName);
    // Stores the level and reloads every feature, unless a level at least as high is stored and lowering is not
    // allowed. Whether it stored. Throws without a flag table.
    static bool SetFeature2DB(std::string_view featureName, int level, bool allowDownLevel);
    static void DeleteFeatureFromDB(std::string_view featureName);
    // Attaches every stored feature to the holder, in the order of their flag names.
    static void LoadFeaturesFromDB();
    // On the given object, or the registered holder's; throws without either.
    static AbstractPlayerEffect2& AttachFeature(std::string_view dbFeatrueName, int level,
                                                Engine::Object* hookObj = nullptr);
    static std::string GetFeatureNameFromDBFeatureName(std::string_view dbFeatureName);
    // Destroy at once the holder's effects tagged feature, or player_status_feature.
    static void DetachAllFeatures();
    static void DetachPlayerStatusFeatures();
    // The level feature: the max_level feature at the top level. The scene's player manager when none is given.
    static void LoadFeatureFromPlayerStatus(PlayerManager* pm);
    // Nothing while no holder is registered.
    static void ReLoadFeatures();
    static void ReLoadOnlyPlayerStatusFeatures();
};

}  // namespace Quarn::Feature

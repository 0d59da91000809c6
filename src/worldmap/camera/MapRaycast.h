#pragma once

#include "platform/core/Component.h"

namespace Engine {
class Object;
}

// A developer's look at what a tap on the map hits: the hit object's name goes to the log, and a map feature's kind
// to the "DebugMapInfo" label when the scene has one. Present only in developer set-ups.
class MapRaycast : public Engine::Component {
  public:
    // What the label shows for a hit: the feature's kind, or "Nof Found" for anything that is no map feature.
    static std::string DescribeHit(const Engine::Object& hit);
    // Opens the scene's question with a fixed text; its yes answer queues a toast.
    void Test();

  protected:
    void Update() override;
};

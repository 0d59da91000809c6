#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"

namespace Quarn::Field {
class FieldObject;
}

// Present on a mini event's chart while the event runs (the player's activity counts as a mini event meanwhile).
// When the event reaches its end it clears the event away: the record, and the symbol that started it.
class OnFinishEventDeleter : public Engine::Component {
  public:
    enum class SymbolType : int { none = 0, map = 1, field = 2 };

    // The developer's switch on the debug panel: ended events keep their records and symbols, so that they can be
    // played again.
    static inline bool DontDelEvent = false;

    void Init4MapEventSymbol(Engine::Object* delTarget, std::int64_t mapObjID, std::int64_t eventID);
    void Init4FieldEventSymbol(Quarn::Field::FieldObject* delFieldObject, std::int64_t eventID);
    void Init4NoEventSymbol(std::int64_t eventID);
    // Throws before an Init.
    void Delete();

    SymbolType Symbol() const { return symbolType_; }
    std::int64_t EventID() const { return eventID_; }
    std::int64_t MapObjID() const { return mapObjID_; }
    bool Initialized() const { return initialized_; }

  private:
    Engine::Handle<Quarn::Field::FieldObject> delTargetFieldObj_;
    Engine::Handle<Engine::Object> deleteTargetObj_;
    SymbolType symbolType_ = SymbolType::none;
    std::int64_t mapObjID_ = -1;
    std::int64_t eventID_ = -1;
    bool initialized_ = false;
};

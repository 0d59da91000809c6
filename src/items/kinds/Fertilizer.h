#pragma once

#include "platform/core/Component.h"

// Marks a fertilizer's object. The fertilizers themselves are used from the item window on a crop, which does the
// work.
class Fertilizer : public Engine::Component {};

/*
 * Forwards each draw to a generator of its own, which Stream creates on demand when no seed was
 * given beforehand.
 */
#include "app/random/MyRandom.h"

#include "app/random/RandomFunctions.h"

namespace Quarn {

Engine::Random& MyRandom::Stream() {
    if (!stream_) stream_.emplace(Utility::TimeAndFrameSeed());
    return *stream_;
}

float MyRandom::Value() {
    return Stream().Value();
}

int MyRandom::Range(int a, int b) {
    return Stream().Range(a, b);
}

float MyRandom::Range(float a, float b) {
    return Stream().Range(a, b);
}

void MyRandom::Skip(int x) {
    // Fetched even when x is 0 or less, so such a call still seeds an unseeded stream.
    auto& stream = Stream();
    for (int i = 0; i < x; ++i) stream.Value();
}

}  // namespace Quarn

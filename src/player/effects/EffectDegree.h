#pragma once

// The strength of an effect is given as a degree: 0 or less takes no hold, 1 to 99 is that percent chance of level 1
// (one draw of the shared generator), and every full hundred is one level.
namespace PlayerEffectDegree {

int CalcLevel(int degree);

}  // namespace PlayerEffectDegree

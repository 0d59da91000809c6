/*
 * Turns a degree of frost into a level on the shared degree scale and hands it, with the number of
 * turns, to InitStacking as a bad status of battle; icon and texts ignore the level.
 */
#include "player/effects/cold/FrozenEffect.h"

#include "app/util/Utility.h"
#include "player/effects/EffectDegree.h"
#include "player/effects/IconPaths.h"

void FrozenEffect::Init(int degree, int remainTurn) {
    InitStacking(*this, CalcLevel(degree), remainTurn, {Tag::bad_status, Tag::on_battle});
}

int FrozenEffect::CalcLevel(int degree) {
    return PlayerEffectDegree::CalcLevel(degree);
}

std::string FrozenEffect::IconPath() const {
    return Quarn::PlayerEffect::IconPaths::Frozen;
}

std::string FrozenEffect::GetLocalizedName() {
    return Utility::Translate("Status/frozen", true);
}

std::string FrozenEffect::GetLocalizedDesc() {
    return Utility::Translate("StatusDesc/frozen", true);
}

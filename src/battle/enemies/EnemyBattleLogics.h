#pragma once

#include <string_view>

namespace Engine {
class Object;
}
class EnemyBattleLogic;

namespace Quarn::Battle {

// Gives a placed enemy the behaviour that its template stands for, unless it carries one already. A template
// without a behaviour of its own (the mushroom monster) fights with the plain normal attack.
EnemyBattleLogic& AddEnemyBattleLogic(Engine::Object& enemy, std::string_view templatePath);

}  // namespace Quarn::Battle

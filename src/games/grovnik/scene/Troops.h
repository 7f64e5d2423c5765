#pragma once

#include "art/figure/Figure.h"
#include "games/grovnik/ShootAgent.h"

/// The bodies that the soldier, the followers and the enemies are given.
namespace GrovnikGame {
using namespace Tarvo;

/// All but the merged bodies are small enough to stand under the sand.
enum class Rank { Leader, Private, Enemy, MergedLeader, MergedPrivate };

/// A figure with its tools, on the animator parameters that the rules set.
Art::Figure& AddTrooper(Object& parent, Rank rank);
/// On an inactive child, which is also the muzzle.
ShootAgent& AddShooter(Object& parent);
/// An inactive child that throws up sand while it is active; `rate` is in clods a second.
Object& AddSandSpray(Object& digger, float rate);
/// A private who sits and waits to be dug up.
void AddCastaway(Object& parent);
/// The tank with the leader in its hatch, on a new child.
Object& AddMannedTank(Object& parent);

}  // namespace GrovnikGame

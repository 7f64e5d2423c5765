#include "playtest/players/HeroPlayer.h"

#include "games/hero/EnemyManager.h"
#include "games/hero/ZorGameManager.h"
#include "games/hero/ZorPickup.h"
#include "games/hero/scene/Glade.h"
#include "games/hero/scene/Layers.h"

namespace Tarvo::Playtest {
namespace {

using namespace HeroGame;

constexpr Vec2 kThumbRest{540, 430};
constexpr float kThumbReach = 130;  // Pixels.
constexpr int kHeadings = 16;
constexpr float kStride = 1.8f;  // How far ahead it weighs a heading.
constexpr float kSight = 9;
/// Even a good player tires of it, and stands still.
constexpr float kStaminaSeconds = 240;

const Zorero& Hero() {
    return *ZorGameManager::Instance().hero;
}

/// Only the laser aims; fireballs fly anywhere, and hit a boss more often the closer it is.
bool HasAimedAttack() {
    return Hero().GetSkillLevel(SkillType::Laser) > 0;
}

std::vector<Vec3> InSight(int layer) {
    std::vector<Vec3> places;
    for (const Ref<Collider>& seen :
         Physics::OverlapSphere(Hero().Owner().Position(), kSight, {.layers = Physics::LayerBits(layer)})) {
        places.push_back(WithY(seen->Owner().Position(), 0));
    }
    return places;
}

struct Surroundings {
    std::vector<Vec3> enemies = InSight(kEnemyLayer), drops = InSight(kPickupLayer), stumps = InSight(kObstacleLayer);

    /// Near the drops, out of the monsters' reach, and with room to run.
    float Appeal(Vec3 place) const {
        const auto nearness = [place](Vec3 other, float range) {
            return std::pow(InverseLerp(range, 0, Distance(place, other)), 2.0f);
        };
        // Pinned against the stones by the horde, there is no way out.
        float appeal =
            -12 * std::pow(InverseLerp(kGladeRadius - 6, kGladeRadius, Length(place)), 2.0f) - 0.01f * Length(place);
        for (const Vec3& enemy : enemies) appeal -= 8 * nearness(enemy, 3.2f) + nearness(enemy, 6);
        for (const Vec3& stump : stumps) appeal -= 6 * nearness(stump, 2);
        if (const Ref<ZorEnemy> boss = EnemyManager::Instance().boss) {
            // Clear of its club, but within reach of the weapons: blades and shields reach a step beyond it.
            const float keepOff = HasAimedAttack() ? 4.2f : 2.8f;
            appeal += 2 * nearness(boss->Owner().Position(), 14) - 40 * nearness(boss->Owner().Position(), keepOff);
        }
        for (const Vec3& drop : drops) appeal += 0.6f * nearness(drop, kSight);
        return appeal;
    }
};

/// How far a weapon reaches beyond the blades and the shields.
int Reach(SkillType type) {
    return type == SkillType::Laser ? 2 : type == SkillType::Fireball ? 1 : 0;
}

/// Weapons first, those that reach far before those that reach round the hero, and among them the one that is
/// furthest behind.
int Liking(const UpgradeItem& item) {
    const bool hurts = !item.isPassive && item.upgradeType != SkillType::Freeze;
    return (hurts ? 3 + Reach(item.upgradeType) : 0) - Hero().GetSkillLevel(item.upgradeType);
}

}  // namespace

Routine HeroPlayer::Play() {
    bossesBeaten_ = 0;
    watching_ = false;
    co_await StartGame(Screen::Center());
    while (IsPlaying()) {
        if (Hero().waitChoosingUpgrades) {
            co_await Pick();
        } else if (WantsToWin() && ZorGameManager::Instance().timeAlive < kStaminaSeconds) {
            co_await Run();
        } else {
            finger.Lift();
            co_await Reaction();
        }
        CountBosses();
    }
    finger.Lift();
}

Routine HeroPlayer::Pick() {
    finger.Lift();
    co_await RealSeconds(1);
    const std::vector<UpgradeItem>& offers = Hero().upgradeItems;
    const std::string card = fmt::format("Offer{}", std::ranges::max_element(offers, {}, Liking) - offers.begin());
    co_await finger.TapButton(card);
    co_await RealSeconds(0.1f);
}

Routine HeroPlayer::Run() {
    if (!finger.IsDown()) {
        finger.Press(kThumbRest);
        co_await NextFrame();
    }

    const Surroundings around;
    const Vec3 here = Hero().Owner().Position();
    Vec3 best = kZero;
    float bestAppeal = -kInfinity;
    for (int i = 0; i < kHeadings; ++i) {
        const Vec3 way = Euler(0, 360.0f / kHeadings * static_cast<float>(i), 0) * kForward;
        // A step further shows a way that leads into a corner.
        const float appeal = around.Appeal(here + way * kStride) + around.Appeal(here + way * (kStride / 2)) +
                             0.5f * around.Appeal(here + way * (kStride * 2)) + 0.1f * Dot(way, heading_);
        if (appeal > bestAppeal) std::tie(best, bestAppeal) = std::pair(way, appeal);
    }
    heading_ = best;

    const Vec2 thumb = Near(kThumbRest + Vec2(best.x, best.z) * kThumbReach, 20);
    co_await finger.Glide(thumb, luck.Float(0.22f, 0.35f));
}

void HeroPlayer::CountBosses() {
    // A boss that falls to the last blows after the hero's death was not beaten. The next boss may come between two
    // looks, so what counts is that the one seen before is gone.
    if (watching_ && !boss_ && Hero().hp > 0) ++bossesBeaten_;
    boss_ = EnemyManager::Instance().boss;
    watching_ = static_cast<bool>(boss_);
}

Verdict HeroPlayer::Judge(const Attempt& attempt) {
    if (!attempt.resultShown) return Verdict::NotAsMeant;
    return AsMeantIf(!WantsToWin() || (bossesBeaten_ >= 2 && Hero().level >= 5));
}

}  // namespace Tarvo::Playtest

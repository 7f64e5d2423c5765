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
        float appeal = -3 * InverseLerp(kGladeRadius - 4, kGladeRadius + 2, Length(place)) - 0.01f * Length(place);
        for (const Vec3& enemy : enemies) appeal -= 8 * nearness(enemy, 3.2f);
        for (const Vec3& stump : stumps) appeal -= 6 * nearness(stump, 2);
        if (const Ref<ZorEnemy> boss = EnemyManager::Instance().boss) {
            // Clear of its club, but within reach of the weapons.
            appeal += 2 * nearness(boss->Owner().Position(), 14) - 40 * nearness(boss->Owner().Position(), 4.2f);
        }
        for (const Vec3& drop : drops) appeal += 0.6f * nearness(drop, kSight);
        return appeal;
    }
};

/// Weapons first, and among them the one that is furthest behind.
int Liking(const UpgradeItem& item) {
    const bool hurts = !item.isPassive && item.upgradeType != SkillType::Freeze;
    return (hurts ? 3 : 0) - Hero().GetSkillLevel(item.upgradeType);
}

}  // namespace

Routine HeroPlayer::Play() {
    bossesBeaten_ = 0;
    bossInSight_ = false;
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
        const float appeal =
            around.Appeal(here + way * kStride) + around.Appeal(here + way * (kStride / 2)) + 0.1f * Dot(way, heading_);
        if (appeal > bestAppeal) std::tie(best, bestAppeal) = std::pair(way, appeal);
    }
    heading_ = best;

    const Vec2 thumb = Near(kThumbRest + Vec2(best.x, best.z) * kThumbReach, 20);
    co_await finger.Glide(thumb, luck.Float(0.22f, 0.35f));
}

void HeroPlayer::CountBosses() {
    const bool inSight = static_cast<bool>(EnemyManager::Instance().boss);
    if (bossInSight_ && !inSight) ++bossesBeaten_;
    bossInSight_ = inSight;
}

Verdict HeroPlayer::Judge(const Attempt& attempt) {
    if (!attempt.resultShown) return Verdict::NotAsMeant;
    return AsMeantIf(!WantsToWin() || (bossesBeaten_ >= 2 && Hero().level >= 5));
}

}  // namespace Tarvo::Playtest

#include "playtest/players/JelvoPlayer.h"

#include "games/jelvo/JelvoGameManager.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kHandSpeed = 9;    // Units per second, some two thirds of the screen.
constexpr float kReaction = 0.2f;  // Seconds from a look to the move that it leads to.
constexpr float kTick = 0.05f;
constexpr int kTicksAhead = 30;
constexpr float kHeadHeight = 1.7f;
/// From a blob's core to the cannon's axis: what is fatal, and what feels safe.
constexpr float kTouching = 0.5f, kComfortable = 1.1f;

const JelvoGameManager& Game() {
    return JelvoGameManager::Instance();
}

float CannonX() {
    return Game().slideMove->Owner().Position().x;
}

/// Where the eye expects a blob at each tick.
struct Flight {
    std::array<Vec3, kTicksAhead> at;
    float radius;
};

Flight Foresee(const Jelvo& blob, bool thawing) {
    const SoftBody& body = *blob.softBodyActor;
    Flight flight{.radius = body.Radius() * body.Options().coreShare};
    const float wall = Game().rightBlock->Position().x - Game().blockWidth - flight.radius;
    Vec3 position = blob.Owner().Position(), velocity = body.Velocity();
    for (Vec3& at : flight.at) {
        at = position;
        if (!body.IsSimulated() && !thawing) continue;
        velocity += Game().softBodySolver->gravity * kTick;
        const float cruise = Clamp(velocity.x, -body.Options().cruiseSpeed, body.Options().cruiseSpeed);
        velocity.x = Lerp(velocity.x, cruise, DampFactor(body.Options().braking, kTick));
        position += velocity * kTick;
        if (position.y < flight.radius && velocity.y < 0) velocity.y = blob.bounce;
        if (std::abs(position.x) > wall && position.x * velocity.x > 0) velocity.x = -Sign(position.x) * blob.bounce;
    }
    return flight;
}

/// What one look at the screen takes in.
struct Sight {
    std::vector<Flight> blobs;
    std::vector<Ref<Object>> coins = Scene::FindAllTagged("Coin");

    /// Toward the end of a freeze, each blob may stay where it is or move on.
    explicit Sight(bool thawing) {
        for (const Ref<Jelvo>& blob : Game().jelvos) {
            blobs.push_back(Foresee(*blob, false));
            if (thawing) blobs.push_back(Foresee(*blob, true));
        }
    }

    float Danger(float x, int tick) const {
        float danger = 0;
        for (const Flight& blob : blobs) {
            const Vec3 at = blob.at[tick];
            const float gap = Distance(at, {x, std::min(at.y, kHeadHeight), 0}) - blob.radius;
            danger += gap < kTouching ? 40 : 4 * InverseLerp(kComfortable, kTouching, gap);
        }
        return danger;
    }

    /// How near a shot from there comes to hitting something, from 0 to 1.
    float Aim(float x, int tick) const {
        const auto nearness = [x](float targetX) { return 1 / (1 + std::abs(targetX - x - 0.25f)); };
        const Object& boss = Game().JelvoBoss->Owner();
        float best = boss.IsActive() ? nearness(boss.Position().x) : 0;
        for (const Flight& blob : blobs) {
            const Vec3 at = blob.at[std::min(tick + 4, kTicksAhead - 1)];
            if (at.y > 3) best = std::max(best, nearness(at.x));
        }
        return best;
    }

    float Loot(float x) const {
        const auto isThere = [x](const Ref<Object>& coin) { return Distance(coin->Position(), {x, 0.5f, 0}) < 0.7f; };
        return std::ranges::any_of(coins, isThere) ? 0.2f : 0;
    }

    /// Of heading for `next` once the reaction time, in which the hand still heads for `present`, is over.
    float Worth(float present, float next) const {
        float x = CannonX(), worth = 0, weight = 1;
        for (int tick = 0; tick < kTicksAhead; ++tick) {
            worth += weight * (Aim(x, tick) + Loot(x) - Danger(x, tick));
            x = MoveToward(x, static_cast<float>(tick) * kTick < kReaction ? present : next, kHandSpeed * kTick);
            weight *= 0.87f;
        }
        return worth;
    }
};

float BestPlace(const Sight& sight, float present) {
    constexpr int kPlacesEachSide = 12;
    float best = present, bestWorth = sight.Worth(present, present);
    for (int i = -kPlacesEachSide; i <= kPlacesEachSide; ++i) {
        const float x = Game().slideMove->moveRange * static_cast<float>(i) / kPlacesEachSide;
        const float worth = sight.Worth(present, x);
        if (worth > bestWorth) std::tie(best, bestWorth) = std::pair(x, worth);
    }
    return best;
}

}  // namespace

Routine JelvoPlayer::Play() {
    if (WantsToWin()) co_await Shop();
    co_await StartGame();
    // Without a shot fired the arena fills up, and some blob is bound to come down on the cannon.
    if (!WantsToWin()) co_return;

    co_await Reaction();
    finger.Press({Screen::Center().x, 200});
    float heading = CannonX(), frozenFor = 0;
    while (IsPlaying()) {
        frozenFor = Game().freezeUi->IsActive() ? frozenFor + kReaction : 0;
        const float next = BestPlace(Sight(frozenFor > Game().freezeTime - 1), heading) + luck.Float(-0.1f, 0.1f);
        co_await Steer(heading, kReaction);
        heading = next;
    }
    finger.Lift();
}

Routine JelvoPlayer::Shop() {
    while (true) {
        co_await Reaction();
        // Buys the level that adds the larger share of firepower for its price.
        const double speedPrice = 1.0 * GameManager::SpeedCost() * GameManager::Speed();
        const double powerPrice = 0.1 * GameManager::PowerCost() * GameManager::Power();
        const std::string card = speedPrice <= powerPrice ? "Speed" : "Power";
        if (!ButtonToPress(card)) co_return;
        co_await finger.TapButton(card);
    }
}

Routine JelvoPlayer::Steer(float x, float seconds) {
    const float scale = Game().slideMove->scale;
    const Vec2 target{Screen::Center().x + x / scale, finger.Position().y};
    for (int frame = 0; frame < RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())); ++frame) {
        finger.MoveToward(target, kHandSpeed / scale);
        co_await NextFrame();
    }
}

}  // namespace Tarvo::Playtest

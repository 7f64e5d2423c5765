/*
 * Runs a chopping board where fruit is served, cut by a falling knife and cleared away. Chopper
 * moves the kinematic knife in physics steps, and its contact with the fruit sets off
 * CuttableObject's cut. Cook watches its reference to that component: once the cut removes it,
 * Cook plays the effects, clears the halves and serves the next fruit. The two classes share no
 * state but meet through the names "Knife" and "Fruit".
 */
#include "samples/cutting/scene/CuttingScene.h"

#include "art/Playground.h"
#include "art/Props.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "samples/cutting/CuttableObject.h"

namespace CuttingSample {
namespace {

constexpr float kBoardTop = 0.25f;
constexpr float kKnifeRest = 2.3f;

/// Follows the pointer sideways while it is up, and chops while the pointer is down.
class Chopper final : public Component {
public:
    // One press makes one chop: slide at rest height, drop, then rise. The tests with == rely on
    // MoveToward ending exactly on its goal.
    void OnPhysicsStep() override {
        Vec3 at = Owner().Position();
        // The left edge of the screen maps to -1.2, the middle to 0 and the right edge to 1.2.
        const float aim = Lerp(-1.2f, 1.2f, Pointer::Position().x / Screen::kWidth);
        // A press while the knife is falling or rising is ignored.
        if (Pointer::Pressed() && at.y == kKnifeRest) chopping_ = true;
        // The aim follows the pointer during the slide; below rest height x stays fixed.
        if (chopping_ && at.y == kKnifeRest) at.x = MoveToward(at.x, aim, 8 * Time::Delta());
        // The second test keeps a started drop going even if the pointer moves and the aim no
        // longer matches.
        const bool descends = chopping_ && (at.x == aim || at.y < kKnifeRest);
        // The way down is 2.05 units, about 0.41 s at this speed, and the way up takes as long.
        at.y = MoveToward(at.y, descends ? kBoardTop : kKnifeRest, 5 * Time::Delta());
        if (at.y == kBoardTop) chopping_ = false;
        Owner().SetPosition(at);
    }

private:
    bool chopping_ = false;
};

/// Puts one fruit after another on the board, and clears the halves away.
class Cook final : public Component {
public:
    void OnStart() override { StartRoutine(ServeCO()); }

private:
    // Serves the fruits in turn and starts over after the last.
    Routine ServeCO() {
        for (int served = 0;; ++served) {
            const Art::Produce& produce = Art::FruitBasket()[served % Art::FruitBasket().size()];
            // Turns null when the cut removes the component, which ends the wait below.
            const Ref<CuttableObject> cuttable = Serve(produce);
            while (cuttable) co_await NextFrame();

            Audio::Play(Art::Sounds::Slice());
            Art::PlayOnceAt(Art::AddSplat(Owner(), produce.flesh).SetScale(0.6f), kUp * 1.2f);
            co_await Seconds(2.5f);
            // Cut gives the second half the name of the first, so this finds both.
            for (const Ref<Object>& half :
                 Scene::FindAll([](const Object& object) { return object.name == "Fruit"; })) {
                Art::PlayOnceAt(Art::AddPuff(Owner()), half->Position());
                half->Destroy();
            }
            co_await Seconds(0.3f);
        }
    }

    static CuttableObject& Serve(const Art::Produce& produce) {
        // The centre starts at 0.87 and the collider reaches 0.575 below it, so the fruit drops
        // about 0.045 onto the board.
        Object& fruit = Scene::Add("Fruit", kUp * (kBoardTop + 0.62f));
        fruit.Add<MeshView>(produce.whole, Material{.glow = 0.15f, .gloss = 0.6f});
        fruit.Add<Body>().SetAngularDrag(3);
        // A box inside the fruit: it does not roll away, and the knife is well in before it cuts.
        fruit.Add<BoxCollider>(Vec3{0.9f, 1.15f, 0.9f});
        auto& cuttable = fruit.Add<CuttableObject>();
        // Cuts across x, the axis along which Part drives the halves away.
        cuttable.dir = 1;
        cuttable.force = 1.6f;
        cuttable.capMaterial = {.color = produce.flesh, .glow = 0.45f};
        return cuttable;
    }
};

// Raised by half its thickness, so its top lies at kBoardTop, where the knife stops.
Model Board() {
    return Model(Shapes::kHigh).Box({4.2f, kBoardTop, 2.8f}, Art::kWood, {.at = kUp * (kBoardTop / 2), .round = 0.1f});
}

}  // namespace

void BuildScene() {
    Object& board = Art::Place(Art::AddPlayground({6, 7.5f}), MeshOf<Board>());
    board.Add<BoxCollider>();
    board.Add<Cook>();

    // CuttableObject reacts to this exact name.
    Object& knife = Scene::Add("Knife", kUp * kKnifeRest);
    knife.Add<MeshView>(MeshOf<Art::Knife>(), Material{.glow = 0.2f, .gloss = 0.8f});
    knife.Add<Body>().SetKinematic();
    // The box spans 0 to 0.6 above the origin, so the knife's position is that of its lower edge.
    knife.Add<BoxCollider>(Vec3{0.04f, 0.6f, 2}, kUp * 0.3f).SetFriction(0);
    knife.Add<Chopper>();

    Scene::Add("Camera", {2.6f, 5, -8.6f}).LookAt({0, 1.3f, 0}).Add<CameraRig>().fieldOfView = 46;
    Art::AddCaption("Cutting", "Tap left or right to chop there");
}

}  // namespace CuttingSample

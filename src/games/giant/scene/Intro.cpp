/*
 * Sets up the scene that plays before the game: one victim stands still as the laser's target,
 * three others run, and a robot gets a walking goal 10 units ahead of where it stands. AddIntro
 * creates the standing victim first, because both the robot and the laser need it. The GiantWalker
 * then receives the people, the timings, the blast and the game object, while the caller's laser
 * is retargeted for the scene.
 */
#include "games/giant/scene/Intro.h"

#include "art/Cues.h"
#include "art/Sounds.h"
#include "art/effects/Effects.h"
#include "art/figure/Figure.h"
#include "art/panels/Panels.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Scene.h"
#include "games/giant/GiantWalker.h"
#include "games/giant/scene/Giants.h"

namespace GiantGame {
namespace {

// The speed alone decides the role. At 0 the victim keeps its angle and stays inactive; above 0 it
// is turned by 180 degrees, activated and put into its running animation.
GiantVictim& AddVictim(Object& intro, Vec3 at, Art::Preset preset, float runSpeed) {
    Object& object = intro.AddChild("Victim", at).SetLocalAngles({0, runSpeed > 0 ? 180.0f : 0.0f, 0});
    object.SetLayer(Layer::kDebris).Add<Body>().FreezeRotation();
    object.Add<BoxCollider>(Vec3(0.5f, 1.8f, 0.5f), kUp * 0.9f);
    Art::Figure& figure = Art::AddFigure(object, Art::OutfitOf(preset));
    figure.SetFace(Art::Face::Surprised);
    auto& victim = object.Add<GiantVictim>();
    victim.animator = figure.Anim();
    victim.runSpeed = runSpeed;
    victim.activated = runSpeed > 0;
    victim.animator->SetBool("Run", victim.activated);
    return victim;
}

Object& AddBlastTemplate() {
    Object& blast = Scene::AddTemplate("Blast");
    // Particles and sound both start on being enabled, so whoever spawns the blast has nothing to
    // play by hand.
    for (const Ref<Particles>& part : Art::AddExplosion(blast).Owner().GetAllBelow<Particles>()) {
        part->options.playOnEnable = true;
    }
    blast.Add<Art::SoundOnEnable>(Art::Sounds::Explosion());
    return blast;
}

}  // namespace

void AddIntro(const Layout& layout, LaserEyes& laser, Object& game) {
    using Art::Preset;
    Object& intro = Scene::Add("Intro");
    intro.AddChild("IntroCamera", {0.5f, 2.6f, 2}).SetLocalAngles({-7, 0, 0}).Add<CameraRig>();

    GiantVictim& gawker = AddVictim(intro, {0.3f, 0, 14}, Preset::Scholar, 0);
    Object& robot = AddRobot(intro, 48, layout.colors, gawker.Owner()).Owner();
    auto& walker = robot.Add<GiantWalker>();
    walker.animator = robot.GetBelow<Animator>();
    walker.targetPos = intro.AddChild("WalkTo", {0, 0, 38});
    walker.duras = {1.4f, 0.7f, 1.1f};
    walker.GiantVictims = {gawker, AddVictim(intro, {-1.4f, 0, 17}, Preset::Sunny, 4),
                           AddVictim(intro, {2, 0, 20}, Preset::Sporty, 4.5f),
                           AddVictim(intro, {-2.4f, 0, 24}, Preset::Punk, 4.2f)};
    walker.force = {0.6f, 5.5f, -4};
    walker.ps = AddBlastTemplate();
    walker.gameManager = game;
    walker.laserEyes = laser;
    laser.target = gawker.Owner();
    laser.shootDelay = 0.36f;

    Object& caption = Art::AddCanvas();
    Ui::AddLabel(caption, Art::Bottom(220), "Here comes the giant!", {.size = 84});
    // The caption stays for the walker's three durations together, 1.4 + 0.7 + 1.1 = 3.2 seconds,
    // so they must be set before this.
    caption.Destroy(walker.duras[0] + walker.duras[1] + walker.duras[2]);
}

}  // namespace GiantGame

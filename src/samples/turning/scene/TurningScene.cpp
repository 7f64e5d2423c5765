/*
 * Puts the turning sample together. BuildScene sets the camera and light, loads the level, and
 * then adds the wall, the room and the workshop. The other functions here each create some objects
 * and leave references to them in the Workshop, which is the one place where the piece, the
 * painter, the start values and the effects meet. The order matters: what is built later reads
 * what was loaded or stored earlier.
 */
#include "samples/turning/scene/TurningScene.h"

#include "art/effects/Effects.h"
#include "art/props/Placing.h"
#include "engine/scene/Scene.h"
#include "engine/shapes/Model.h"
#include "samples/turning/BackgroundColor.h"
#include "samples/turning/BackgroundFitCamera.h"
#include "samples/turning/LevelManager.h"
#include "samples/turning/Workshop.h"
#include "samples/turning/scene/Chisels.h"
#include "samples/turning/scene/Hud.h"
#include "samples/turning/scene/Room.h"
#include "samples/turning/scene/Textures.h"

namespace TurningSample {
namespace {

void AddWall(const Object& camera) {
    // One quad is kept for the life of the program, so reloading the scene does not make it again.
    static const MeshPtr quad = MakeMesh(Shapes::Quad());
    // Turned like the camera, the quad faces it squarely although the camera looks down by 11
    // degrees. No size is set here; that is left to BackgroundFitCamera.
    Object& wall = Scene::Add("Background").SetRotation(camera.Rotation());
    wall.Add<MeshView>(quad, Material{.glow = 1, .texture = Planks(), .castsShadow = false, .fogged = false});
    wall.Add<BackgroundFitCamera>();
    wall.Add<BackgroundColor>().colorCache = {Color::Hex(0x9FE6D2), Color::Hex(0xFFC9B8), Color::Hex(0xCDBDFF),
                                              Color::Hex(0xFFE49A)};
}

void AddPiece(Workshop& workshop) {
    Object& piece = Scene::Add("Workpiece");
    // The piece gets an empty mesh of its own, not a shared static one like the wall's, since its
    // shape belongs to this piece alone.
    piece.Add<MeshView>(MakeMesh(), Material{.glow = 0.12f, .gloss = 0.55f, .texture = WoodGrain()});
    // The chuck and the tail centre become children of the piece, so they turn whenever it does.
    Art::Place(piece, MeshOf<Spindle>());
    workshop.piece = piece.Add<Workpiece>();
    workshop.painter = Scene::Add("Painter").Add<Painter>();
    // The painter is an object of its own, and finds what to paint only through this reference to
    // the piece's controller.
    workshop.painter->subject = piece.Add<PaintingController>();
}

void AddStartValues(Workshop& workshop) {
    auto& values = Scene::Add("StartValues").Add<LevelStartValueCache>();
    // These two objects have nothing to draw. They only mark where things start, and the chisel's
    // also gives the tilt.
    values.targetSpawnTransform = Scene::Add("TargetSpawn");
    values.chiselSpawnTransform = Scene::Add("ChiselSpawn").SetAngles({-28, 0, 10});
    values.painterTexture = SoftBrush();
    workshop.startValues = values;
}

Model Shaving() {
    return Model(Shapes::kLow).Arc(0.5f, 0.16f, 250, kWhite);
}

void AddEffects(Workshop& workshop) {
    Object& effects = Scene::Add("Effects");
    workshop.confetti = Art::AddConfetti(effects);
    // At 70 a second, each lasting 1.2 seconds, about 84 shavings are in the air at once. The last
    // size is 0, so they shrink away instead of vanishing at full size.
    workshop.shavings = Art::AddParticles(effects, "Shavings",
                                          {.rate = 70,
                                           .looping = true,
                                           .direction = {-0.3f, 1, -0.5f},
                                           .spread = {0, 35},
                                           .speed = {2.5f, 5.5f},
                                           .lifetime = 1.2f,
                                           .gravity = {0, -12, 0},
                                           .spin = {200, 600},
                                           .size = {0.12f, 0.24f},
                                           .sizeOverLife = {1, 1, 1, 0},
                                           .colors = {Art::kSand, Art::kWood, Art::kCream},
                                           .mesh = MeshOf<Shaving>(),
                                           .facing = Facing::Tumble});
    static const MeshPtr drop = MakeMesh(Shapes::Sphere(0.5f, Shapes::kLow));
    // Drops live for a third of the shavings' time and fall under less than half their pull, which
    // keeps the spray close to where it starts.
    workshop.spray = Art::AddParticles(effects, "Spray",
                                       {.speed = {0.8f, 2},
                                        .lifetime = 0.4f,
                                        .gravity = {0, -5, 0},
                                        .size = {0.05f, 0.1f},
                                        .sizeOverLife = {1, 1, 0},
                                        .mesh = drop,
                                        .material = {.glow = 0.5f, .castsShadow = false}});
}

}  // namespace

// Must run on an empty scene, as it adds the camera, the managers and the rest from nothing. The
// reload behind the "Try again" button relies on the whole scene coming from here.
void BuildScene() {
    Object& camera = Scene::Add("Camera", {0, 2.6f, -13}).SetAngles({11, 0, 0});
    camera.Add<Camera>().fieldOfView = 48;
    Environment::Current().shadowDistance = 22;
    Environment::Current().sunDirection = {-0.35f, -0.7f, 0.62f};

    // The room shows the level's pattern, so the record is read before anything is built.
    Scene::Add("LevelManager").Add<LevelManager>().Load(false);
    AddWall(camera);
    AddRoom();

    // After the wall, whose handler must be registered when this starts the level.
    auto& workshop = Scene::Add("Workshop").Add<Workshop>();
    // The three tables come before the rest, because AddHud makes one button for each of their
    // entries and would leave the rows empty without them.
    workshop.colors = ColorTable::Load();
    workshop.decals = DecalTable::Load();
    workshop.chisels = AddChisels();
    AddStartValues(workshop);
    AddPiece(workshop);
    AddEffects(workshop);
    // Last, since it reads the tables and the loaded level, and hands the workshop its hint label.
    AddHud(workshop);
}

}  // namespace TurningSample

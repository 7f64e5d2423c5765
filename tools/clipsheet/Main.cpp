// Draws the figure's stock clips frame by frame, so that a pose that only flickers by in play can be looked at whole.
// One PNG a clip: eight evenly spaced moments left to right, seen from the side above seen from three quarters.
#include <fmt/format.h>

#include <cstdio>
#include <set>

#include "art/Playground.h"
#include "art/Props.h"
#include "art/Skies.h"
#include "art/figure/Figure.h"
#include "art/panels/Panels.h"
#include "engine/platform/Photographer.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/CameraRig.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Tarvo::ClipSheet {
namespace {

using namespace Art;

constexpr int kFrames = 8;
constexpr int kTileWidth = 320;  ///< Pixels.
/// Tiles are 3:4, tall enough for the hop of a jump and wide enough for a figure lying down.
constexpr int kShapeWidth = 3, kShapeHeight = 4;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kFieldOfView = 28;
/// Coarse colours in a tile; sky and ground alone have fewer.
constexpr std::size_t kFewestColors = 30;

struct NamedClip {
    std::string_view name;
    Clip (*make)();
    bool seated = false;
};

constexpr std::array<NamedClip, 15> kClips{{{"Idle", Clips::Idle},
                                            {"Walk", Clips::Walk},
                                            {"Run", Clips::Run},
                                            {"Jump", Clips::Jump},
                                            {"Aim", Clips::Aim},
                                            {"Shoot", Clips::Shoot},
                                            {"Throw", Clips::Throw},
                                            {"Punch", Clips::Punch},
                                            {"Hurt", Clips::Hurt},
                                            {"Die", Clips::Die},
                                            {"Cheer", Clips::Cheer},
                                            {"Cheer2", Clips::Cheer2},
                                            {"Dance", Clips::Dance},
                                            {"Sulk", Clips::Sulk},
                                            {"Sit", Clips::Sit, /*seated=*/true}}};

/// Where the camera stands, looking at a point a little above the hips and behind them, where Die ends up.
constexpr std::array<Vec3, 2> kViews{{{5.6f, 1.05f, -0.25f}, {4.0f, 1.9f, 3.6f}}};
constexpr Vec3 kLookAt{0, 0.95f, -0.25f};

/// The seat that Sit expects: 0.3 high, under the hips.
constexpr Vec3 kSeatSize{0.56f, 0.3f, 0.44f};

struct Studio {
    Ref<Figure> figure;
    Ref<Object> seat;
    Ref<Object> camera;
    Ref<Label> caption;
};

Studio BuildStudio() {
    Environment::Current() = DaySky();
    AddPlayground({6, 6}, /*walled=*/false);
    Studio studio;
    studio.figure = AddFigure(Scene::Add("Model"));
    studio.figure->Anim().speed = 0;
    const MeshPtr seat = Model().Box(kSeatSize, kWood, {.at = kUp * (kSeatSize.y / 2), .round = 0.04f}).Build();
    studio.seat = Place(Scene::Add("Seat", kBack * 0.06f), seat);
    Object& camera = Scene::Add("Camera");
    auto& rig = camera.Add<CameraRig>();
    rig.fieldOfView = kFieldOfView;
    rig.blendSeconds = 0;
    studio.camera = camera;
    studio.caption = Ui::AddLabel(AddCanvas(), Bottom(90), "", {.size = 92, .maxWidth = kSafeWidth});
    return studio;
}

std::size_t CoarseColors(const Bitmap& picture) {
    std::set<int> colors;
    for (const Color8 pixel : picture.pixels) colors.insert(pixel.r / 32 * 64 + pixel.g / 32 * 8 + pixel.b / 32);
    return colors.size();
}

void Paste(const Bitmap& tile, Bitmap& sheet, int column, int row) {
    // Bitmaps keep their bottom row first, so the first row of tiles sits at the top of the sheet.
    const int top = (sheet.height / tile.height - 1 - row) * tile.height;
    for (int y = 0; y < tile.height; ++y)
        for (int x = 0; x < tile.width; ++x) sheet.At(column * tile.width + x, top + y) = tile.At(x, y);
}

class Sheets {
public:
    explicit Sheets(std::filesystem::path folder) : folder_(std::move(folder)) {
        Screen::SetShape(kShapeWidth, kShapeHeight);
        engine_.Start({[this] { studio_ = BuildStudio(); }});
        Frame();
    }

    void Draw(const NamedClip& named) {
        const Clip clip = named.make();
        Animator& animator = studio_.figure->Anim();
        animator.SetMachine(StateMachine(std::string(named.name), clip).Build());
        studio_.seat->SetActive(named.seated);
        // A clip pulls its face at an event, which a paused clip never passes.
        Face face = Face::Smile;
        for (const ClipEvent& event : clip.Events()) face = FaceOfEvent(event.name).value_or(face);
        studio_.figure->SetFace(face);
        // A loop's last moment is its first again, so a loop shows the frames before it; a clip played once its end.
        const float step = clip.Length() / static_cast<float>(clip.Loops() ? kFrames : kFrames - 1);
        Bitmap sheet;
        for (int row = 0; row < Count(kViews); ++row) {
            studio_.camera->SetPosition(kViews[row]).LookAt(kLookAt);
            for (int column = 0; column < kFrames; ++column) {
                const float seconds = step * static_cast<float>(column);
                animator.Play(named.name, seconds / clip.Length());
                studio_.caption->SetText(fmt::format("{} {:.2f} s", named.name, seconds));
                const Bitmap tile = Shoot();
                if (CoarseColors(tile) < kFewestColors) Fail("{} at {:.2f} s came out blank", named.name, seconds);
                if (sheet.pixels.empty()) sheet = Bitmap(tile.width * kFrames, tile.height * Count(kViews));
                Paste(tile, sheet, column, row);
            }
        }
        const std::filesystem::path file = folder_ / fmt::format("{}.png", named.name);
        SavePng(sheet, file);
        fmt::print("{}\n", file.string());
    }

private:
    void Frame(const std::function<void()>& draw = {}) { engine_.RunFrame(kFrameSeconds, draw); }

    /// The pose and the camera show from the next frame on.
    Bitmap Shoot() {
        Frame();
        Bitmap picture;
        Frame([this, &picture] {
            BuildDrawList(list_);
            picture = photographer_.Take(list_);
        });
        return picture;
    }

    std::filesystem::path folder_;
    Engine engine_;
    Photographer photographer_{kTileWidth};
    Studio studio_;
    DrawList list_;
};

const NamedClip& FindClip(std::string_view name) {
    for (const NamedClip& clip : kClips)
        if (clip.name == name) return clip;
    std::string names;
    for (const NamedClip& clip : kClips) names += fmt::format(" {}", clip.name);
    Fail("no clip is called \"{}\"; the clips are{}", name, names);
}

int Run(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]).starts_with('-')) {
        fmt::print(stderr,
                   "usage: clipsheet OUT_FOLDER [CLIP...]\nDraws each clip, or every one, as OUT_FOLDER/CLIP.png\n");
        return 2;
    }
    std::vector<NamedClip> chosen;
    for (int i = 2; i < argc; ++i) chosen.push_back(FindClip(argv[i]));
    if (chosen.empty()) chosen.assign(kClips.begin(), kClips.end());
    Sheets sheets(argv[1]);
    for (const NamedClip& clip : chosen) sheets.Draw(clip);
    return 0;
}

}  // namespace
}  // namespace Tarvo::ClipSheet

int main(int argc, char** argv) {
    try {
        return Tarvo::ClipSheet::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "clipsheet: {}\n", error.what());
        return 1;
    }
}

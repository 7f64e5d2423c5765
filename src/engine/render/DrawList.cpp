/*
 * Takes what drawables add, culls it and hands the rest to the batcher. The Add methods work out a
 * box in the world, Admit tests it and returns room for instances, and the caller fills that room
 * at once, before anything else is added. Begin must come first, because culling, shadows and the
 * depth of blended surfaces go by the view and environment that it stores. Insets are whole lists
 * themselves, so Stats adds them up by calling itself.
 */
#include "engine/render/DrawList.h"

namespace Tarvo {
namespace {

// The sign of the determinant. A scale of (-1, 1, 1) gives -1 and mirrors; flipping two axes gives
// 1 and does not, as that is only a turn.
bool Mirrors(const Mat4& matrix) {
    return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

// An opaque material whose colour has an alpha of 0.5 is blended, so it also casts no shadow.
// Other blend modes stay as they are.
Blend BlendOf(const Material& material) {
    return material.blend == Blend::Opaque && material.color.a < 1 ? Blend::Alpha : material.blend;
}

}  // namespace

void DrawList::Begin(const View& view, const Environment& environment) {
    view_ = view;
    environment_ = environment;
    shadows_ = FitShadows(view, environment);
    inView_ = Volume(view.viewProjection);
    // A second view volume that ends where the fog does. With clip planes at 0.2 and 500, a fog
    // end of 130 stays 130, while 0 becomes 1.2, so that the volume keeps some depth.
    beforeFogEnd_ = Volume(view.ProjectionUpTo(Clamp(environment.fogEnd, view.nearClip + 1, view.farClip)));
    background.reset();
    batcher_.Clear();
    bones_.clear();
    worldLabels.Clear();
    overlay.Clear();
    // The insets themselves stay, with their old contents, until each is handed out and begun
    // again.
    insetCount_ = 0;
}

DrawList& DrawList::AddInset(TexturePtr texture) {
    return NextInset({.texture = std::move(texture)});
}

DrawList& DrawList::AddInset(CubeTexturePtr cube, int face) {
    return NextInset({.cube = std::move(cube), .face = face});
}

DrawList& DrawList::NextInset(Destination target) {
    // Growing may move the lists, which is why a reference to an inset lasts only until the next
    // one is added.
    if (insetCount_ == insets_.size()) insets_.emplace_back();
    DrawList& inset = insets_[insetCount_++];
    inset.target_ = std::move(target);
    return inset;
}

std::span<const DrawList> DrawList::Insets() const {
    return {insets_.data(), insetCount_};
}

void DrawList::Add(const MeshPtr& mesh, const Material& material, const Mat4& matrix, int part) {
    if (!mesh) return;
    const Vec3 center = mesh->LocalBounds().Center();
    const Vec3 half = mesh->LocalBounds().Size() * 0.5f;
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // The box around the turned box. The absolute axes add up its reach: a half size of (2, 1, 1)
    // turned a quarter about z becomes (1, 2, 1).
    const Placing placing{.center = x * center.x + y * center.y + z * center.z + Vec3(matrix[3]),
                          .halfSize = glm::abs(x) * half.x + glm::abs(y) * half.y + glm::abs(z) * half.z,
                          .mirrored = Mirrors(matrix)};
    // The room is empty when the part was culled, so the loop runs once or not at all.
    for (Instance& instance : Admit(mesh, part, material, placing, 1)) {
        instance = {RowsOf(matrix), material.color, material.glow, material.gloss};
    }
}

void DrawList::AddCopies(const MeshPtr& mesh, const Material& material, std::span<const Copy> copies,
                         const Bounds& bounds) {
    if (!mesh || copies.empty()) return;
    // `bounds` must enclose all the copies, since none is tested alone.
    const std::span<Instance> room = Admit(mesh, 0, material, {bounds.Center(), bounds.Size() * 0.5f}, Count(copies));
    for (std::size_t i = 0; i < room.size(); ++i) {
        // Admit has seen only the material's colour, so a copy's alpha neither turns on blending
        // nor drops the copy.
        room[i] = {RowsOf(copies[i].matrix), material.color * copies[i].color, material.glow, material.gloss};
    }
}

void DrawList::AddSkinned(const MeshPtr& mesh, const Material& material, std::span<const Mat4> bones,
                          const Bounds& bounds, int part) {
    if (!mesh || bones.empty()) return;
    // The first bone decides for the whole mesh whether it is mirrored.
    const Placing placing{bounds.Center(), bounds.Size() * 0.5f, Mirrors(bones.front()), true};
    for (Instance& instance : Admit(mesh, part, material, placing, 1)) {
        // The instance stores the index of its first bone, so it must be written before the bones
        // are appended. With 40 rows already there, it gets 40. A culled mesh adds no bones.
        instance = {{}, material.color, material.glow, material.gloss, static_cast<float>(bones_.size())};
        for (const Mat4& bone : bones) bones_.push_back(RowsOf(bone));
    }
}

std::span<Instance> DrawList::Admit(const MeshPtr& mesh, int part, const Material& material, const Placing& placing,
                                    int count) {
    // `target_` is set before an inset is begun and filled, so it is known here. In a list without
    // a cube this never applies.
    if (material.reflection && target_.cube) return {};
    const Blend blend = BlendOf(material);
    const bool seen = (material.fogged ? beforeFogEnd_ : inView_).Touches(placing.center, placing.halfSize);
    // Tested apart from `seen`, because something outside the picture can still throw a shadow
    // into it.
    const bool casts = blend == Blend::Opaque && material.castsShadow && shadows_.distance > 0 &&
                       shadows_.casters.Touches(placing.center, placing.halfSize);
    if (!(seen || casts) || material.color.a <= 0 || mesh->Data().Part(part).count == 0) return {};

    const DrawState state{.mesh = mesh.get(),
                          .texture = material.texture.get(),
                          .reflection = material.reflection.get(),
                          .part = part,
                          .uvScale = material.uvScale,
                          .uvOffset = material.uvOffset,
                          .blend = blend,
                          .doubleSided = material.doubleSided,
                          .fogged = material.fogged,
                          .skinned = placing.skinned,
                          .mirrored = placing.mirrored};
    if (blend != Blend::Opaque) {
        // One depth stands for the whole call, so many copies share one turn and are not sorted
        // among themselves.
        const Batcher::Turn turn{material.order, view_.DepthOf(placing.center)};
        return batcher_.AddBlended(state, mesh, material, turn, count);
    }
    using enum Batcher::Passes;
    // At least one of the two holds here, so what is not seen must cast.
    return batcher_.AddOpaque(state, mesh, material, seen && casts ? Both : (seen ? Picture : Shadow), count);
}

DrawStats DrawList::Stats() const {
    // The sky takes a draw call; a flat background does not.
    DrawStats stats{.drawCalls = background ? 0 : 1};
    for (const std::span<const Batch> batches : {batcher_.Opaque(), batcher_.Blended()}) {
        for (const Batch& batch : batches) {
            // A batch is drawn once for the picture and once for the shadows, if it has instances
            // in each.
            stats.drawCalls += (batch.seen.count > 0 ? 1 : 0) + (batch.casting.count > 0 ? 1 : 0);
            // Three indices make a triangle: 36 indices seen 10 times count as 36 / 3 * 10 = 120.
            stats.triangles += batch.mesh->Data().Part(batch.state.part).count / 3 * batch.seen.count;
        }
    }
    stats.drawCalls += Count(worldLabels.Batches()) + Count(overlay.Batches());
    for (const DrawList& inset : Insets()) {
        const DrawStats more = inset.Stats();
        stats.drawCalls += more.drawCalls;
        stats.triangles += more.triangles;
    }
    return stats;
}

}  // namespace Tarvo

/*
 * Replays the queued stamps of a paint texture on the GPU by rasterising their triangles at their
 * texture coordinates. CatchUp sets the shared GL state once and then draws the new stamps in
 * queue order, each mixed in the shader with a copy of the texels taken just before it. The count
 * of stamps done is kept with each texture's sheet, so a later call resumes where the last one
 * stopped. Bind runs no stamps itself, so CatchUp has to come first for new ones to show.
 */
#include "engine/gl/PaintPass.h"

#include "engine/gl/Gl.h"

namespace Tarvo {
namespace {

enum Unit { kBrushUnit, kBeforeUnit };

// The place on the target comes from the texture coordinate: uv (0.25, 0.5) lands at (-0.5, 0).
// The real position goes through the brush's matrices into `clip`, and the fragment stage has to
// divide that by w itself, because the rasteriser only does so for gl_Position.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
uniform mat4 modelView, projection;
out vec4 clip;

void main() {
    clip = projection * modelView * vec4(inPosition, 1.0);
    gl_Position = vec4(inUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Stamp::DrawInto must give the same result.
constexpr std::string_view kFragment = R"(
in vec4 clip;
uniform sampler2D brush, before;
uniform vec4 brushRect, brushClamp, brushColor;
out vec4 fragment;

void main() {
    vec2 onScreen = clip.xy / clip.w * 0.5 + 0.5;
    if (any(lessThan(onScreen, brushClamp.xy)) || any(greaterThan(onScreen, brushClamp.zw))) discard;
    vec4 wet = textureLod(brush, (onScreen - brushRect.xy) / brushRect.zw, 0.0) * brushColor;
    if (wet.a <= 0.0) discard;
    vec4 dry = texelFetch(before, ivec2(gl_FragCoord.xy), 0);
    float alpha = wet.a + dry.a * (1.0 - wet.a);
    fragment = vec4(mix(dry.rgb, wet.rgb, wet.a / alpha), alpha);
}
)";

/// Copies the texels that the stamp may change from the framebuffer to the bound texture.
void CopyReach(const Stamp& stamp, glm::ivec2 size) {
    // The bounds start inside out, so the first clamped corner replaces both.
    Vec2 low(1), high(0);
    for (const Stamp::Corner& corner : stamp.corners) {
        const Vec2 uv = glm::clamp(corner.uv, 0.0f, 1.0f);
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    // Low truncates and high rounds up, so partly covered texels are included: on a sheet 256
    // wide, u from 0.1 to 0.3 spans 25.6 to 76.8 and copies columns 25 to 76.
    const glm::ivec2 from(low * Vec2(size)), to(glm::ceil(high * Vec2(size)));
    // Source and destination offsets match, so the shader can look up the old texel by
    // gl_FragCoord alone.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, from.x, from.y, from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace

void PaintPass::CatchUp(const PaintTexturePtr& paint) {
    Sheet& sheet = sheets_.Get(paint);
    const int queued = Count(paint->Queue());
    if (sheet.stampsDone == queued) return;

    const glm::ivec2 size(paint->Settled().width, paint->Settled().height);
    Prepare(sheet, size);
    while (sheet.stampsDone < queued) Draw(paint->Queue()[sheet.stampsDone++], sheet, size);

    if (queued < PaintTexture::kMostQueued / 2) return;
    Bitmap painted(size.x, size.y);
    // The framebuffer still has this sheet's paint attached from Prepare, so this reads the result
    // of the stamps just drawn.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, painted.pixels.data());
    paint->Settle(std::move(painted));
    sheets_.Get(paint);  // Or it would be uploaded in the middle of a picture.
}

void PaintPass::Bind(const PaintTexturePtr& paint, int unit) {
    BindTexture(unit, sheets_.Get(paint).paint);
}

void PaintPass::Prepare(const Sheet& sheet, glm::ivec2 size) {
    if (!program_) program_ = std::make_unique<ShaderProgram>(kVertex, kFragment);
    program_->Use();
    program_->Set("brush", kBrushUnit);
    program_->Set("before", kBeforeUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, sheet.target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet.paint, 0);
    glViewport(0, 0, size.x, size.y);
    // The shader already lays wet over dry, so blending here would count alpha twice. Wet alpha
    // 0.5 over dry 0.5 gives 0.75, with the wet colour weighing 0.5 / 0.75, or two thirds.
    glDisable(GL_BLEND);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    using Corner = Stamp::Corner;
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), BufferOffset(offsetof(Corner, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), BufferOffset(offsetof(Corner, uv)));
}

void PaintPass::Draw(const Stamp& stamp, const Sheet& sheet, glm::ivec2 size) {
    const Brush& brush = stamp.brush;
    textures_.Get(brush.texture).Bind(kBrushUnit);
    BindTexture(kBeforeUnit, sheet.before);
    // This is repeated for each stamp, or a stamp that overlaps the previous one would mix with
    // texels from before it and erase it.
    CopyReach(stamp, size);

    const ShaderProgram& program = *program_;
    program.Set("modelView", brush.modelView);
    program.Set("projection", brush.projection);
    program.Set("brushRect", brush.rect);
    program.Set("brushClamp", brush.clamp);
    program.Set("brushColor", Vec4(brush.color.r, brush.color.g, brush.color.b, brush.color.a));
    FillBuffer(GL_ARRAY_BUFFER, corners_, stamp.corners, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, Count(stamp.corners));
}

void PaintPass::Sheet::Upload(const PaintTexture& source) {
    const Bitmap& bitmap = source.Settled();
    const auto fill = [&](GLuint texture, const Color8* pixels) {
        BindTexture(0, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_REPEAT);
    };
    // It needs only storage of the same size, since CopyReach fills the part a stamp reads before
    // that stamp is drawn.
    fill(before, nullptr);
    fill(paint, bitmap.pixels.data());
    // The texture now holds just the settled bitmap, so the whole queue has to run again on top of
    // it.
    stampsDone = 0;
}

}  // namespace Tarvo

/*
 * Keeps a mesh's vertices, indices and optional skin in buffers, with a vertex array that
 * remembers how to read them. Upload sets up everything that belongs to the mesh, while Draw
 * points the instance attributes at the caller's buffer each time. The field tables tie the C++
 * structs to the shader's locations, so a change to Vertex, SkinWeights, Instance or the shader
 * must be matched there.
 */
#include "engine/gl/GpuMesh.h"

#include <span>

#include "engine/gl/Gl.h"
#include "engine/render/Batch.h"

namespace Tarvo {
namespace {

/// The locations in the world's vertex shader.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor, kBones, kWeights, kRow0, kRow1, kRow2, kTint, kTraits };

struct Field {
    Attribute attribute;
    GLint size;
    std::size_t offset;
    GLenum type = GL_FLOAT;
    // When true, bytes from 0 to 255 reach the shader as 0 to 1. Bone indices leave it off, so 7
    // arrives as 7.0.
    bool normalized = false;
};

constexpr Field kVertexFields[] = {{kPosition, 3, offsetof(Vertex, position)},
                                   {kNormal, 3, offsetof(Vertex, normal)},
                                   {kUv, 2, offsetof(Vertex, uv)},
                                   {kColor, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE, true}};
constexpr Field kSkinFields[] = {{kBones, 4, offsetof(SkinWeights, bones), GL_UNSIGNED_BYTE},
                                 {kWeights, 4, offsetof(SkinWeights, weights)}};
// The matrix travels as three rows of four floats. The last entry reads three floats from glow
// onwards, so the two after it must stay adjacent in Instance.
constexpr Field kInstanceFields[] = {{kRow0, 4, offsetof(Instance, matrix)},
                                     {kRow1, 4, offsetof(Instance, matrix) + sizeof(Vec4)},
                                     {kRow2, 4, offsetof(Instance, matrix) + 2 * sizeof(Vec4)},
                                     {kTint, 4, offsetof(Instance, color)},
                                     {kTraits, 3, offsetof(Instance, glow)}};

/// Reads the fields from the bound array of Items, starting at item `first`.
template <class Item>
void PointAt(std::span<const Field> fields, std::size_t first = 0) {
    for (const Field& field : fields) {
        glEnableVertexAttribArray(field.attribute);
        // This captures the buffer bound to GL_ARRAY_BUFFER at the moment of the call, so the
        // right one must be bound first.
        glVertexAttribPointer(field.attribute, field.size, field.type, field.normalized ? GL_TRUE : GL_FALSE,
                              sizeof(Item), BufferOffset(first * sizeof(Item) + field.offset));
    }
}

}  // namespace

void GpuMesh::Upload(const Mesh& source) {
    const MeshData& data = source.Data();
    // The first upload is taken to be final; a mesh that is uploaded again is expected to keep
    // changing.
    const GLenum usage = std::exchange(uploaded_, true) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Must come first, since the vertex array records the index buffer binding as well as the
    // attributes.
    glBindVertexArray(layout_);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, data.indices, usage);
    FillBuffer(GL_ARRAY_BUFFER, vertices_, data.vertices, usage);
    PointAt<Vertex>(kVertexFields);
    // Skin counts only with one entry for each vertex. Otherwise its arrays are turned off, as an
    // earlier upload may have enabled them.
    if (data.skin.size() == data.vertices.size()) {
        FillBuffer(GL_ARRAY_BUFFER, skin_, data.skin, usage);
        PointAt<SkinWeights>(kSkinFields);
    } else {
        for (const Field& field : kSkinFields) glDisableVertexAttribArray(field.attribute);
    }
    // Advances these once per instance instead of once per vertex.
    for (const Field& field : kInstanceFields) glVertexAttribDivisor(field.attribute, 1);
}

void GpuMesh::Draw(Slice indices, unsigned instanceBuffer, Slice instances) const {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    PointAt<Instance>(kInstanceFields, instances.first);  // ES 3.0 cannot start a call at a later instance.
    // The offset is in bytes: starting at index 6 gives 24.
    glDrawElementsInstanced(GL_TRIANGLES, indices.count, GL_UNSIGNED_INT,
                            BufferOffset(indices.first * sizeof(std::uint32_t)), instances.count);
}

}  // namespace Tarvo

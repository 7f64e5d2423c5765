/*
 * Supplies physics tests with ready-made bodies and shapes, a way to run single steps, and a
 * component that records what touches its object. A test places blocks, crates or meshes, adds a
 * TouchCounter where it wants to listen, calls Steps and reads the counts.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace Tarvo {

/// Counts the physics callbacks that reach its object.
struct TouchCounter : Component {
    struct Counts {
        int begin = 0, stay = 0, end = 0;
    };

    void OnContactBegin(const Contact& contact) override {
        // Later contacts raise the count but leave the details below as the first one set them.
        if (++contacts.begin > 1) return;
        normal = contact.normal;
        relativeVelocity = contact.relativeVelocity;
        impulse = contact.impulse;
        point = contact.point;
        own = contact.own;
    }
    void OnContactStay(const Contact&) override { ++contacts.stay; }
    void OnContactEnd(const Contact&) override { ++contacts.end; }
    void OnTriggerBegin(Collider&) override { ++triggers.begin; }
    void OnTriggerStay(Collider&) override { ++triggers.stay; }
    void OnTriggerEnd(Collider&) override { ++triggers.end; }

    Counts contacts, triggers;
    /// Of the first contact.
    Vec3 normal, relativeVelocity, impulse, point;
    Ref<Collider> own;
};

class PhysicsTest : public EngineTest {
protected:
    void Steps(int count = 1) {
        // A frame exactly as long as the fixed step keeps frames and physics steps in pace.
        for (int i = 0; i < count; ++i) engine.RunFrame(Time::FixedStep());
    }

    static Object& Block(Vec3 position, Vec3 size = kOne) {
        Object& block = Scene::Add("Block", position);
        block.Add<BoxCollider>(size);
        return block;
    }

    /// Its top is at height 0.
    static Object& Floor() { return Block({0, -0.5f, 0}, {100, 1, 100}); }

    static Body& Crate(Vec3 position, Vec3 size = kOne) { return Block(position, size).Add<Body>(); }

    /// A square of side 2 that faces up.
    static MeshPtr Sheet() {
        // The winding decides which way it faces: the first triangle's edges (0, 0, 2) and (2, 0,
        // 2) have the cross product (0, 4, 0), which points up.
        return MakeMesh(
            {.vertices = {{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}}, .indices = {0, 1, 2, 0, 2, 3}});
    }

    /// The corners of a disc of radius 1 and thickness 0.2.
    static MeshPtr Disc() {
        // One triangle names just three of the 32 corners, 16 directions at two heights, so the
        // shape lies in the points and not in the faces.
        MeshData disc{.indices = {0, 1, 2}};
        for (int i = 0; i < 16; ++i) {
            const float degrees = 22.5f * static_cast<float>(i);
            for (const float y : {-0.1f, 0.1f}) disc.vertices.push_back({{CosDeg(degrees), y, SinDeg(degrees)}});
        }
        return MakeMesh(disc);
    }
};

}  // namespace Tarvo

/*
 * Checks that a mesh built from a recipe is lazy and that edits invalidate what is derived from
 * its vertices.
 */
#include "platform/graphics/mesh.h"

#include "platform/graphics/mesh_builder.h"

#include <gtest/gtest.h>

namespace chaman {
namespace {

TEST(Mesh, RecipeRunsOnceAndOnlyWhenLookedAt) {
    int runs = 0;
    Mesh mesh([&runs] {
        ++runs;
        return MeshBuilder().box({2, 4, 6}).build();
    });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(mesh.bounds().size(), (Vec3{2, 4, 6}));
    // Six faces with four vertices of their own make 24.
    EXPECT_EQ(mesh.geometry().vertices.size(), 24U);
    EXPECT_EQ(runs, 1);
}

TEST(Mesh, EditingBumpsTheRevisionAndMovesTheBounds) {
    Mesh mesh(MeshBuilder().quad(Vec2{1}).build());
    EXPECT_EQ(mesh.bounds().max.y, 0.5F);
    const unsigned before = mesh.revision();
    // The vertices change in place, so the bounds must be worked out anew: 0.5 + 10 = 10.5.
    for (Vertex& v : mesh.edit().vertices) {
        v.position.y += 10;
    }
    EXPECT_NE(mesh.revision(), before);
    EXPECT_EQ(mesh.bounds().max.y, 10.5F);
    EXPECT_EQ(mesh.bounds().min.y, 9.5F);
}

} // namespace
} // namespace chaman

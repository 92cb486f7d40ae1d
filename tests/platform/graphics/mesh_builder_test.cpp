/*
 * Checks the shapes of MeshBuilder by geometry instead of stored vertex lists: winding, normals,
 * size, texture coordinates and colour. Helpers work out the direction each triangle faces from
 * its winding, and the tests compare it with the way from a known centre or with a known front.
 * Triangles run clockwise seen from the side they face. Calls such as detail, color or at set up
 * the shapes that follow them in the chain, so their order counts.
 */
#include "platform/graphics/mesh_builder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace chaman {
namespace {

// Takes a place in the index list, not a vertex number; three places from a multiple of 3 on make
// one triangle.
Vec3 corner(const Geometry& g, std::size_t index) {
    return g.vertices[g.indices[index]].position;
}

/// The normal that the winding gives: clockwise seen from outside.
Vec3 windingNormal(const Geometry& g, std::size_t first) {
    const Vec3 a = corner(g, first);
    // Not normalised: its length is twice the triangle's area. For (0,1,0), (1,0,0), (-1,0,0) it
    // gives (0, 0, -2), facing -z with an area of 1.
    return glm::cross(corner(g, first + 1) - a, corner(g, first + 2) - a);
}

/// Every triangle of a convex shape around `centre` must face away from it, agree with its vertices' normals,
/// and every normal must have length 1 and point outwards.
void expectClosedAndOutward(const Geometry& g, Vec3 centre, const std::string& shape) {
    // Without this an empty shape would pass, as the loops below would have nothing to look at.
    ASSERT_FALSE(g.indices.empty()) << shape;
    ASSERT_EQ(g.indices.size() % 3, 0U) << shape;
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const Vec3 middle = (corner(g, i) + corner(g, i + 1) + corner(g, i + 2)) / 3.0F;
        const Vec3 faces = windingNormal(g, i);
        // Strictly above zero, so a triangle squashed to a line fails as well: its cross product
        // is zero. Measuring from the centre is right only for convex shapes.
        EXPECT_GT(glm::dot(faces, middle - centre), 0) << shape << " triangle " << i / 3 << " is inside out";
        for (std::size_t k = 0; k < 3; ++k) {
            // Smoothed normals may lean away from the flat face, so being on the same side is
            // enough.
            EXPECT_GT(glm::dot(faces, g.vertices[g.indices[i + k]].normal), 0) << shape << " triangle " << i / 3;
        }
    }
    for (const Vertex& v : g.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4) << shape;
        EXPECT_GE(glm::dot(v.normal, v.position - centre), -1e-4) << shape;
    }
}

Bounds boundsOf(const Geometry& g) {
    return Mesh(g).bounds();
}

void expectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << what;
}

TEST(MeshBuilder, ClosedShapesFaceOutwardAndHaveTheirSize) {
    // Spans 1.9 in width and, from -0.81 to 1, 1.81 in height, which is the size expected of the
    // prism.
    const std::array<Vec2, 5> pentagon{Vec2{0, 1}, Vec2{0.95F, 0.31F}, Vec2{0.59F, -0.81F}, Vec2{-0.59F, -0.81F},
                                       Vec2{-0.95F, 0.31F}};
    struct Case {
        std::string shape;
        std::function<void(MeshBuilder&)> make;
        Vec3 size;
    };
    // Holds the limits as well: a box rounded by half its side is a ball, a capsule twice as high
    // as its radius has no straight part, and a cone may end in a point. The exact width of 2 for
    // round shapes needs ring points at both ends of the x and z axes, which 32 steps can give.
    const std::vector<Case> cases{
        {"box",
         [](MeshBuilder& b) {
             b.box({2, 1, 0.5F});
         },
         {2, 1, 0.5F}},
        {"rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({2, 1, 0.6F}, 0.2F);
         },
         {2, 1, 0.6F}},
        {"fully rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({1, 1, 1}, 0.5F);
         },
         {1, 1, 1}},
        {"sphere", [](MeshBuilder& b) { b.sphere(0.5F); }, {1, 1, 1}},
        {"capsule", [](MeshBuilder& b) { b.capsule(0.25F, 2); }, {0.5F, 2, 0.5F}},
        {"round capsule", [](MeshBuilder& b) { b.capsule(0.5F, 1); }, {1, 1, 1}},
        {"cylinder", [](MeshBuilder& b) { b.detail(32).cylinder(1, 3); }, {2, 3, 2}},
        {"cone", [](MeshBuilder& b) { b.detail(32).cone(1, 0, 2); }, {2, 2, 2}},
        {"frustum", [](MeshBuilder& b) { b.detail(32).cone(1, 0.5F, 2); }, {2, 2, 2}},
        {"prism", [&](MeshBuilder& b) { b.prism(pentagon, 0.4F); }, {1.9F, 1.81F, 0.4F}},
        {"rod",
         [](MeshBuilder& b) {
             b.detail(32).rod({0, 0, 0}, {0, 0, 4}, 1);
         },
         {2, 2, 4}},
    };
    for (const Case& c : cases) {
        MeshBuilder builder;
        c.make(builder);
        const Geometry g = builder.build();
        const Bounds bounds = boundsOf(g);
        // The centre comes from the bounds because not every shape sits on the origin: the rod
        // runs from z 0 to 4, so its centre is at z 2.
        expectClosedAndOutward(g, bounds.centre(), c.shape);
        expectNear(bounds.size(), c.size, c.shape);
    }
}

TEST(MeshBuilder, TorusFacesAwayFromItsTube) {
    const Geometry g = MeshBuilder().torus(2, 0.5F).build();
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const Vec3 middle = (corner(g, i) + corner(g, i + 1) + corner(g, i + 2)) / 3.0F;
        // A torus is not convex, so its own centre is no guide. The nearest point of the ring
        // inside the tube is used: the middle dropped to the ground plane and set at radius 2.
        const Vec3 tube = normalized(Vec3{middle.x, 0, middle.z}) * 2.0F;
        EXPECT_GT(glm::dot(windingNormal(g, i), middle - tube), 0) << "triangle " << i / 3;
    }
    // Across it measures 2 * (2 + 0.5) = 5, and its height is the tube's 2 * 0.5 = 1.
    expectNear(boundsOf(g).size(), {5, 1, 5}, "torus");
}

TEST(MeshBuilder, QuadFacesTheCameraWithItsTextureUpright) {
    // Picks the top right quarter of the picture: u runs from 0.5 to 1 and v from 0 to 0.5. Using
    // only a part shows that the area is applied, and v = 0 belongs at the upper edge.
    const Geometry g = MeshBuilder().textureArea({0.5F, 0}, {1, 0.5F}).quad(Vec2{2, 1}).build();
    ASSERT_EQ(g.indices.size(), 6U);
    EXPECT_LT(windingNormal(g, 0).z, 0);
    for (const Vertex& v : g.vertices) {
        expectNear(v.normal, {0, 0, -1}, "normal");
        // Top left of the picture at the top left as seen from -z, where +x is to the right.
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x < 0 ? 0.5F : 1);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y > 0 ? 0 : 0.5F);
    }
}

TEST(MeshBuilder, FlatShapesRunClockwiseFromTheirFront) {
    struct Case {
        std::string shape;
        Geometry geometry;
        Vec3 front;
    };
    // The corners of the quad on the ground run clockwise seen from above, so it must face +y. The
    // surface faces -z because its u grows to the right and its v downwards.
    const std::vector<Case> cases{
        {"disc", MeshBuilder().disc(1).build(), {0, 0, -1}},
        {"triangle", MeshBuilder().triangle({0, 1, 0}, {1, 0, 0}, {-1, 0, 0}).build(), {0, 0, -1}},
        {"quad on the ground", MeshBuilder().quad({-1, 0, 1}, {1, 0, 1}, {1, 0, -1}, {-1, 0, -1}).build(), {0, 1, 0}},
        {"surface",
         MeshBuilder()
             .surface(4, 3,
                      [](float u, float v) {
                          return Vec3{u, -v, 0};
                      })
             .build(),
         {0, 0, -1}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.geometry.indices.empty()) << c.shape;
        for (std::size_t i = 0; i < c.geometry.indices.size(); i += 3) {
            EXPECT_GT(glm::dot(windingNormal(c.geometry, i), c.front), 0) << c.shape;
        }
        for (const Vertex& v : c.geometry.vertices) {
            expectNear(v.normal, c.front, c.shape);
        }
    }
}

TEST(MeshBuilder, RoundTextureFacesForwardAndReadsFromOutside) {
    const Geometry g = MeshBuilder().sphere(1).build();
    for (const Vertex& v : g.vertices) {
        if (std::abs(v.position.y) > 0.99F) {
            continue; // At the poles u means nothing.
        }
        const float u = v.uv.x;
        if (std::abs(u - 0.5F) < 1e-4) {
            EXPECT_GT(v.position.z, 0) << "the middle of the texture faces +z";
        }
        // The texture closes at the back, where u may be 0 or 1.
        if (std::abs(u) < 1e-4 || std::abs(u - 1) < 1e-4) {
            EXPECT_LT(v.position.z, 0) << "the seam is at the back";
        }
        if (u > 0.5F && u < 1) {
            // Seen from +z, the viewer's right is -x.
            EXPECT_LE(v.position.x, 1e-4) << u;
        }
        // The tolerance is wide because v need not run evenly with height. Even steps of angle
        // give 0.25 at 45 degrees from the top, where the height gives about 0.146.
        EXPECT_NEAR(v.uv.y, (1 - v.position.y) / 2, 0.15F) << "the texture runs down from the top";
    }
}

TEST(MeshBuilder, PrismTakesConcaveOutlinesInEitherDirection) {
    // An L of three unit squares.
    std::vector<Vec2> outline{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (const bool reversed : {false, true}) {
        if (reversed) {
            // Turns the outline round in place, so the second round gives the same L in the other
            // direction.
            std::reverse(outline.begin(), outline.end());
        }
        const Geometry g = MeshBuilder().prism(outline, 1).build();
        float frontArea = 0;
        for (std::size_t i = 0; i < g.indices.size(); i += 3) {
            const Vec3 faces = windingNormal(g, i);
            // Picks out the front cap; the sides and the back have other normals.
            if (g.vertices[g.indices[i]].normal.z < -0.5F) {
                EXPECT_LT(faces.z, 0);
                frontArea += glm::length(faces) / 2;
            }
            // The shape is concave, so the way from a centre proves nothing; the winding is
            // compared with the vertex normal instead.
            EXPECT_GT(glm::dot(faces, g.vertices[g.indices[i]].normal), 0);
        }
        // Half the cross product is a triangle's area, and the L covers 3. Filling in the notch
        // would show: the convex outline around the L covers 3.5.
        EXPECT_NEAR(frontArea, 3, 1e-4) << "reversed " << reversed;
    }
}

TEST(MeshBuilder, LatheCreasesWhereAPointIsRepeated) {
    const Geometry g = MeshBuilder().detail(8).cylinder(1, 2).build();
    int upward = 0;
    int sideways = 0;
    for (const Vertex& v : g.vertices) {
        // With a height of 2 the top is at y = 1. Together with a distance of 1 from the axis this
        // leaves only the vertices on the upper rim.
        if (std::abs(v.position.y - 1) < 1e-4 && std::abs(glm::length(Vec2{v.position.x, v.position.z}) - 1) < 1e-4) {
            // The comparison adds 1 or 0. The rim needs separate vertices for the top and for the
            // side: a single one with an averaged normal would have y near 0.707 and count for
            // neither.
            upward += v.normal.y > 0.999F;
            sideways += std::abs(v.normal.y) < 1e-4;
        }
    }
    EXPECT_GT(upward, 0) << "the top keeps a flat normal at its rim";
    EXPECT_GT(sideways, 0) << "the side keeps a flat normal at its top";
}

TEST(MeshBuilder, PlaceColourAndMirroringCarryIntoTheShapes) {
    MeshBuilder builder;
    // The -1 mirrors the box along x. Mirroring turns clockwise triangles the other way round, so
    // the builder has to reverse their order to keep them facing outwards.
    builder.color(Color::hex(0xFF0000)).tint(0).at({0, 3, 0}, {0, 0, 0}, {-1, 1, 1}).box(Vec3{1});
    const Geometry part = MeshBuilder().color({0.5F, 0.5F, 0.5F, 1}).sphere(1).build();
    builder.color({1, 1, 0, 1}).tint(1).at({10, 0, 0}).add(part);
    const Geometry g = builder.build();

    std::size_t boxVertices = 0;
    for (const Vertex& v : g.vertices) {
        // The box reaches x = 0.5 at most and the added sphere starts at 9, so 5 parts them
        // cleanly.
        if (v.position.x < 5) {
            ++boxVertices;
            EXPECT_EQ(v.color, Color::hex(0xFF0000));
            EXPECT_EQ(v.tint, 0);
            EXPECT_NEAR(v.position.y, 3, 0.5F + 1e-4);
        } else {
            // The builder's colour is multiplied into the part's own: (1, 1, 0) times (0.5, 0.5,
            // 0.5) is (0.5, 0.5, 0).
            EXPECT_EQ(v.color, (Color{0.5F, 0.5F, 0, 1}));
        }
    }
    // Six faces with four corners each. Corners are not shared between faces, as each face needs
    // its own flat normal.
    EXPECT_EQ(boxVertices, 24U);
    // A mirrored box still faces outwards.
    for (std::size_t i = 0; i < g.indices.size(); i += 3) {
        const Vec3 middle = (corner(g, i) + corner(g, i + 1) + corner(g, i + 2)) / 3.0F;
        // Each triangle is measured from the centre of the shape it belongs to; one common centre
        // would lie outside both.
        const Vec3 centre = middle.x < 5 ? Vec3{0, 3, 0} : Vec3{10, 0, 0};
        EXPECT_GT(glm::dot(windingNormal(g, i), middle - centre), 0);
    }
}

} // namespace
} // namespace chaman

#pragma once

#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/offscreen_context.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/raster.h"
#include "platform/graphics/renderer.h"
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace chaman {

/// A game with one empty scene and an offscreen painter, and a way to look at the pixels it makes.
class PainterTest : public testing::Test {
protected:
    static constexpr int width = 320;
    static constexpr int height = 180;
    static constexpr Color sky = Color::hex(0x14407A);

    void SetUp() override { makePainter(width, height); }

    /// Skips where no GL ES 3.0 context can be had; any other trouble fails.
    void makePainter(int w, int h) {
        try {
            OffscreenContext probe;
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << error.what();
        }
        painter_ = std::make_unique<OffscreenPainter>(w, h);
    }

    Scene& scene() { return *game_.scene(); }

    /// A camera at the origin looking along +z.
    Camera& addCamera(Lens lens = {}) {
        return game_.add("Camera").add<Camera>(Camera::Settings{.lens = lens, .background = sky});
    }

    Renderer& addBox(Vec3 position, Color color, Vec3 size = Vec3{1}, Blend blend = Blend::opaque) {
        return game_.add("Box", position)
            .add<Renderer>(MeshBuilder().box(size).mesh(), Material{.color = color, .blend = blend});
    }

    /// Shoots the scene and reads the picture back.
    Pixels shoot() {
        const auto file = std::filesystem::path(testing::TempDir()) /
                          (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
        painter_->shoot(scene(), file);
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return rasterise(bytes.str());
    }

    /// From the picture's top left.
    static Color at(const Pixels& pixels, int x, int y) {
        const auto* p = &pixels.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.size.x) +
                                      static_cast<std::size_t>(x)) *
                                     4];
        return {p[0] / 255.0F, p[1] / 255.0F, p[2] / 255.0F, p[3] / 255.0F};
    }

    static void expectColor(Color actual, Color expected, float within, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, within) << where;
        EXPECT_NEAR(actual.g, expected.g, within) << where;
        EXPECT_NEAR(actual.b, expected.b, within) << where;
    }

    TestGame game_;
    std::unique_ptr<OffscreenPainter> painter_;
};

} // namespace chaman

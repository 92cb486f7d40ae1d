/*
 * Decodes SVG or PNG bytes through SDL_image into one fixed pixel layout. Both public functions go
 * through load(), which returns an owned surface or throws; rasterise() then copies it into
 * packed, premultiplied rows, while proportionsOf() needs only its size.
 */
#include "platform/graphics/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace chaman {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Wide enough that rounding hardly changes the proportions, small enough to cost nothing.
constexpr int probeWidth = 512;
constexpr int fullAlpha = 255;

Surface load(std::string_view bytes, glm::ivec2 fit) {
    // The stream reads straight from `bytes` without a copy, so it has to be closed before this
    // function returns.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (source == nullptr) {
        throw std::runtime_error(std::string("cannot read a picture: ") + SDL_GetError());
    }
    const bool svg = IMG_isSVG(source) != 0;
    // The 0 leaves the stream open after loading, so the one close below serves both branches,
    // whether or not they succeed.
    SDL_Surface* loaded = svg ? IMG_LoadSizedSVG_RW(source, fit.x, fit.y) : IMG_Load_RW(source, 0);
    SDL_RWclose(source);
    if (loaded == nullptr || loaded->w <= 0 || loaded->h <= 0) {
        if (loaded != nullptr) {
            SDL_FreeSurface(loaded);
        }
        throw std::runtime_error(std::string("cannot read a picture: ") + IMG_GetError());
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (converted == nullptr) {
        throw std::runtime_error(std::string("cannot convert a picture: ") + SDL_GetError());
    }
    return {converted, SDL_FreeSurface};
}

} // namespace

Pixels rasterise(std::string_view bytes, glm::ivec2 fit) {
    const Surface surface = load(bytes, fit);
    Pixels pixels{.size = {surface->w, surface->h}};
    pixels.rgba.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4);
    SDL_LockSurface(surface.get());
    const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
    auto* out = pixels.rgba.data();
    for (int y = 0; y < surface->h; ++y) {
        // ABGR8888 lays the bytes out as red, green, blue, alpha.
        const std::uint8_t* in = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x, in += 4, out += 4) {
            const unsigned alpha = in[3];
            for (int part = 0; part < 3; ++part) {
                // Adding 127 rounds to the nearest value: 201 at alpha 128 gives (25728 + 127) /
                // 255 = 101, where plain division would give 100.
                out[part] = static_cast<std::uint8_t>((in[part] * alpha + fullAlpha / 2) / fullAlpha);
            }
            out[3] = in[3];
        }
    }
    SDL_UnlockSurface(surface.get());
    return pixels;
}

float proportionsOf(std::string_view bytes) {
    // With a zero height the width alone sets the scale: an SVG twice as wide as tall comes out
    // 512 x 256 and gives 0.5.
    const Surface surface = load(bytes, {probeWidth, 0});
    return static_cast<float>(surface->h) / static_cast<float>(surface->w);
}

} // namespace chaman

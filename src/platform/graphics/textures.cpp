/*
 * Turns pictures into GL textures and caches them: one repeating, mipmapped texture for the world,
 * and one for each rounded size on screen. A request goes to find(), which marks the entry as used
 * in this frame; on a miss, make() takes the bytes from bytesOf(), rasterises and uploads them.
 * When a step fails, the fault is reported and the key goes into broken_, so later attempts stop
 * quietly at bytesOf(). endFrame() advances the frame count that ages are measured by, and lets
 * old entries go when over budget.
 */
#include "platform/graphics/textures.h"

#include "platform/graphics/raster.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace chaman {

namespace {

/// Above this, textures that no frame has used for a while are let go. A processor that draws keeps them all in the
/// game's own memory; at 1280 x 720 the pictures of one screen take 9 MiB at the most.
constexpr std::size_t budgetBytes = std::size_t{24} << 20;
constexpr long framesKeptUnused = 120;
// Neighbouring sizes differ by a factor of 2^(1/4), about 19 percent.
constexpr float stepsPerOctave = 4;
constexpr int largestSide = 4096;

// Leaves `texture` bound, which the constructor relies on when it changes the filters afterwards.
void upload(GLuint texture, const Pixels& pixels, bool forWorld, GLint worldMinFilter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.rgba.data());
    const GLint wrap = forWorld ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (forWorld) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, worldMinFilter);
    } else {
        // GL's default minifying filter expects mipmaps; without this line a texture that has none
        // would be incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

} // namespace

Textures::Textures(std::function<void(const std::string&)> fault)
    : fault_(std::move(fault)), white_(gl::makeTexture()),
      // Blending two mipmap levels doubles the texel reads, and a processor that draws pays for each: in the match
      // that was a seventh of the drawing.
      worldMinFilter_(gl::drawsInSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) {
    const Pixels one{.size = {1, 1}, .rgba = {255, 255, 255, 255}};
    upload(white_.get(), one, true, worldMinFilter_);
    // One texel needs no filtering: the nearest sample is the cheapest that a software rasteriser takes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Rounds a length up to one of four sizes per doubling, so that small changes in size reuse a
// texture. For 100 pixels, log2 is 6.644, which rounds up to 6.75, and 2^6.75 = 107.6 gives 108.
// Lengths below 1 count as 1.
int Textures::sizeStep(float pixels) {
    // Taking off a little before rounding up absorbs floating-point error: 64 stays 64 instead of
    // slipping a step to 77.
    const float octaves = std::ceil(std::log2(std::max(pixels, 1.0F)) * stepsPerOctave - 1e-3F) / stepsPerOctave;
    return std::min(static_cast<int>(std::ceil(std::exp2(octaves) - 1e-3F)), largestSide);
}

GLuint Textures::material(const Picture& picture) {
    const std::string id = picture.key() + "#world";
    Entry* entry = find(id);
    if (entry == nullptr) {
        entry = make(id, picture, glm::ivec2{0}, true);
    }
    return entry ? entry->texture.get() : 0;
}

Textures::Shown Textures::shown(const Picture& picture, glm::vec2 pixels, bool stretched) {
    glm::ivec2 fit{sizeStep(pixels.x), sizeStep(pixels.y)};
    if (stretched) {
        // As wide as makes both sides at least as large as shown.
        const float tall = proportions(picture);
        if (tall <= 0) {
            return {};
        }
        // The zero height leaves the scale to the width. A picture with `tall` 0.5 shown at 100 x
        // 80 needs max(100, 160) = 160, which steps up to 182, so its height of 91 covers the 80.
        fit = {sizeStep(std::max(pixels.x, pixels.y / tall)), 0};
    }
    const std::string id = picture.key() + "@" + std::to_string(fit.x) + "x" + std::to_string(fit.y);
    Entry* entry = find(id);
    if (entry == nullptr) {
        entry = make(id, picture, fit, false);
    }
    return entry ? Shown{entry->texture.get(), entry->size} : Shown{};
}

void Textures::endFrame() {
    // Counted even when under budget, or the ages would be wrong once the budget is passed.
    ++frame_;
    if (totalBytes_ <= budgetBytes) {
        return;
    }
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        // Entries used more recently stay even if the total is still over budget, so the budget is
        // not a hard limit.
        if (frame_ - entry->second.lastUsed > framesKeptUnused) {
            totalBytes_ -= entry->second.bytes;
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

Textures::Entry* Textures::find(const std::string& id) {
    const auto found = entries_.find(id);
    if (found == entries_.end()) {
        return nullptr;
    }
    found->second.lastUsed = frame_;
    return &found->second;
}

// Call it only after find() has missed: replacing an entry would add its bytes to totalBytes_
// without taking off the old ones.
Textures::Entry* Textures::make(const std::string& id, const Picture& picture, glm::ivec2 fit, bool forWorld) {
    const std::string* bytes = bytesOf(picture);
    if (bytes == nullptr) {
        return nullptr;
    }
    try {
        const Pixels pixels = rasterise(*bytes, fit);
        // The mipmaps of a world texture add a third.
        const std::size_t held = forWorld ? pixels.rgba.size() * 4 / 3 : pixels.rgba.size();
        Entry entry{.texture = gl::makeTexture(), .size = pixels.size, .bytes = held, .lastUsed = frame_};
        upload(entry.texture.get(), pixels, forWorld, worldMinFilter_);
        totalBytes_ += entry.bytes;
        return &(entries_[id] = std::move(entry));
    } catch (const std::exception& error) {
        // The key is marked, not the id, so a failure at one size also stops sizes that are not
        // yet made.
        broken_.insert(picture.key());
        fault_("the picture \"" + picture.key() + "\" cannot be drawn: " + error.what());
        return nullptr;
    }
}

// Keeps the bytes after the first read, so another size, or a texture made again after being let
// go, does not read the picture again.
const std::string* Textures::bytesOf(const Picture& picture) {
    if (broken_.contains(picture.key())) {
        return nullptr;
    }
    if (const auto kept = bytes_.find(picture.key()); kept != bytes_.end()) {
        return &kept->second;
    }
    try {
        // The right side of an assignment is evaluated first, so a read that throws leaves no
        // empty entry behind.
        return &(bytes_[picture.key()] = picture.read());
    } catch (const std::exception& error) {
        broken_.insert(picture.key());
        fault_("the picture \"" + picture.key() + "\" cannot be read: " + error.what());
        return nullptr;
    }
}

// Returns 0 on failure, which shown() tests for before dividing; a failure goes into broken_ and
// not into proportions_.
float Textures::proportions(const Picture& picture) {
    if (const auto known = proportions_.find(picture.key()); known != proportions_.end()) {
        return known->second;
    }
    const std::string* bytes = bytesOf(picture);
    if (bytes == nullptr) {
        return 0;
    }
    try {
        return proportions_[picture.key()] = proportionsOf(*bytes);
    } catch (const std::exception& error) {
        broken_.insert(picture.key());
        fault_("the picture \"" + picture.key() + "\" cannot be read: " + error.what());
        return 0;
    }
}

} // namespace chaman

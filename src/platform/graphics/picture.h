#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace chaman {

/// Says where a picture comes from. It is cheap to make and copy: nothing is read or rasterised until it is drawn,
/// and then once for each key and size, across scenes.
///
/// The SVG that can be drawn is shapes, paths, strokes, transforms, opacity and gradients:
/// no text, `use`, clip paths, masks, patterns or filters.
class Picture {
public:
    /// No picture.
    Picture() = default;

    /// An SVG or PNG file: `Picture::asset("icons/coin.svg")`.
    static Picture asset(std::string_view name);
    /// SVG written by code. Pictures with one key must be the same picture. `write` may be called after the scene
    /// has ended, so it captures by value.
    static Picture svg(std::string key, std::function<std::string()> write);

    explicit operator bool() const { return source_ != nullptr; }
    /// Empty for no picture.
    const std::string& key() const;
    /// The bytes of the SVG or PNG. Throws if the file cannot be read.
    std::string read() const;

    bool operator==(const Picture& other) const { return source_ == other.source_ || key() == other.key(); }

private:
    struct Source {
        std::string key;
        std::function<std::string()> read;
    };

    std::shared_ptr<const Source> source_;
};

} // namespace chaman

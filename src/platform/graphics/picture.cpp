/*
 * Pairs a key with a function that produces the bytes, and puts off calling that function until
 * read(). Both factories fill one immutable source that copies share; a default picture has no
 * source, so its key is empty and read() throws.
 */
#include "platform/graphics/picture.h"

#include "platform/host/assets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace chaman {

namespace {

const std::string noKey;

std::string readFile(const std::string& name) {
    const std::filesystem::path path = assetPath(name);
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read the picture " + path.string());
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace

Picture Picture::asset(std::string_view name) {
    Picture picture;
    std::string key(name);
    // The lambda holds its own copy of the key, because the text behind `name` may be gone by the
    // time the file is read.
    picture.source_ = std::make_shared<const Source>(Source{key, [key] { return readFile(key); }});
    return picture;
}

Picture Picture::svg(std::string key, std::function<std::string()> write) {
    Picture picture;
    picture.source_ = std::make_shared<const Source>(Source{std::move(key), std::move(write)});
    return picture;
}

const std::string& Picture::key() const {
    return source_ ? source_->key : noKey;
}

std::string Picture::read() const {
    if (!source_) {
        throw std::logic_error("read an empty picture");
    }
    return source_->read();
}

} // namespace chaman

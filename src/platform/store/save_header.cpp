#include "platform/store/save_header.h"

#include "platform/store/save_paths.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

namespace chaman {
namespace {

// Where the file format puts things in the first hundred bytes.
constexpr std::size_t headerSize = 100;
constexpr char magic[] = "SQLite format 3";
constexpr std::size_t pageSizeAt = 16;
constexpr std::size_t changeCounterAt = 24;
constexpr std::size_t pageCountAt = 28;
constexpr std::size_t userVersionAt = 60;
constexpr std::size_t pageCountValidForAt = 92;
// A page size field of 1 stands for the one size too big for two bytes.
constexpr std::uint32_t largestPageSize = 65536;
constexpr std::uint32_t smallestPageSize = 512;

std::uint32_t bigEndian(const std::array<unsigned char, headerSize>& bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

bool isPageSize(std::uint32_t size) {
    return size >= smallestPageSize && size <= largestPageSize && (size & (size - 1)) == 0;
}

} // namespace

HeaderVerdict inspectHeader(const std::filesystem::path& file) {
    std::error_code error;
    // A folder, say, in the save's place is there, and it is not a save.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        return HeaderVerdict::hidden;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size == 0) {
        return HeaderVerdict::missing;
    }
    std::array<unsigned char, headerSize> bytes{};
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return HeaderVerdict::hidden;
    }
    if (size < headerSize || !in.read(reinterpret_cast<char*>(bytes.data()), headerSize) ||
        std::memcmp(bytes.data(), magic, sizeof magic) != 0) {
        return HeaderVerdict::damaged;
    }
    if (bigEndian(bytes, userVersionAt, 4) > static_cast<std::uint32_t>(saveFormatVersion)) {
        return HeaderVerdict::newer;
    }
    std::uint32_t pageSize = bigEndian(bytes, pageSizeAt, 2);
    pageSize = pageSize == 1 ? largestPageSize : pageSize;
    if (!isPageSize(pageSize) || size % pageSize != 0) {
        return HeaderVerdict::damaged;
    }
    // With a log beside it, pages may still be on their way into the file, and the log is judged after replay.
    const bool countValid = bigEndian(bytes, changeCounterAt, 4) == bigEndian(bytes, pageCountValidForAt, 4);
    const std::uintmax_t pages = bigEndian(bytes, pageCountAt, 4);
    if (countValid && !isThere(logOf(file)) && size < pages * pageSize) {
        return HeaderVerdict::damaged;
    }
    return HeaderVerdict::sound;
}

} // namespace chaman

#include "platform/scene/log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace chaman {

namespace {
// Enough for a developer to read back; a game that runs for hours must not grow without end.
constexpr std::size_t linesKept = 2000;
} // namespace

void Log::write(std::string line) {
    if (lines_.size() == linesKept) {
        lines_.erase(lines_.begin());
    }
    lines_.push_back(std::move(line));
}

void Log::fault(const std::string& what) {
    if (std::find(faults_.begin(), faults_.end(), what) != faults_.end()) {
        return;
    }
    faults_.push_back(what);
    std::cerr << "fault: " << what << '\n';
    write("fault: " + what);
}

std::vector<std::string> Log::take() {
    return std::exchange(lines_, {});
}

} // namespace chaman

#pragma once

#include <string>
#include <vector>

namespace chaman {

/// The debug log. It lives in memory and keeps only the latest lines.
class Log {
public:
    void write(std::string line);
    /// Something that should never happen. Each distinct fault is written once, here and to standard error.
    void fault(const std::string& what);

    /// The lines written since last asked.
    std::vector<std::string> take();
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::vector<std::string> lines_;
    std::vector<std::string> faults_;
};

} // namespace chaman

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace chaman {

/// A request to another Android app.
struct Intent {
    std::string action;
    std::string data;
    std::string package;
};

/// What the game asks of the machine that it runs on.
class Host {
public:
    virtual ~Host() = default;

    virtual void openUrl(const std::string& url) = 0;
    /// Without Android, the intent's data is opened as a URL.
    virtual void startActivity(const Intent& intent) { openUrl(intent.data); }
    virtual void keepAwake() = 0;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

/// Only writes down what it is asked.
class RecordingHost : public Host {
public:
    void openUrl(const std::string& url) override { links_.push_back(url); }
    void keepAwake() override { keptAwake_ = true; }

    std::vector<std::string> takeLinks() { return std::exchange(links_, {}); }
    bool keptAwake() const { return keptAwake_; }

private:
    std::vector<std::string> links_;
    bool keptAwake_ = false;
};

} // namespace chaman

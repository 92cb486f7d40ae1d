#pragma once

#include "platform/scene/component.h"

#include <string_view>

namespace chaman {

/// What a button calls to leave for another scene; the change comes at the end of the frame.
class LoadScene : public Component {
public:
    void LoadSceneName(std::string_view sceneName);
};

} // namespace chaman

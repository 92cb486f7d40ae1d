#pragma once

namespace chaman {

class Scene;

void buildFirstLight(Scene& scene);

} // namespace chaman

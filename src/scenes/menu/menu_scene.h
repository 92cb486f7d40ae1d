#pragma once

namespace chaman {

class Scene;

/// The menu at build position 0: the main page, the shops, the collections, settings and the adverts.
void buildMenu(Scene& scene);

} // namespace chaman

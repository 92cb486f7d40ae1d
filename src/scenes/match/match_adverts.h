#pragma once

namespace chaman {

class Object;
class Scene;
class filmjayeze1;

/// The match scenes' video that continues a lost match: its four panels and the house advert's card, above the
/// result panels. Its rules stand on `rules`, which must always be active.
filmjayeze1& addMatchAdverts(Scene& scene, Object& rules);

} // namespace chaman

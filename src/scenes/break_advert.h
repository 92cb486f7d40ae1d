#pragma once

namespace chaman {

class BannerAni1;
class Object;

/// An advert for a natural break, such as leaving the trophy or training: asked for when the scene starts, shown
/// by the button that leaves. Never during play.
BannerAni1& addBreakAdvert(Object& rules);

} // namespace chaman

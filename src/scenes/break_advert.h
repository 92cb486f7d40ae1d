#pragma once

namespace chaman {

class BannerAni;
class BannerAni1;
class Object;

/// An advert for a natural break, such as leaving the trophy or training: asked for when the scene starts, shown
/// by the button that leaves. Never during play.
BannerAni1& addBreakAdvert(Object& rules);

/// The same for a break in the menu, such as closing the statistics, in the menu's own zone.
BannerAni& addMenuBreakAdvert(Object& rules);

} // namespace chaman

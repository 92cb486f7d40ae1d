/*
 * Adds an interstitial to the scene's rules object, then a small component that holds it and
 * requests it once when the scene starts. Callers get the advert back, since showing it is left to
 * them.
 */
#include "scenes/break_advert.h"

#include "platform/scene/object.h"
#include "shell/adverts.h"

namespace chaman {

namespace {

class AskForBreakAdvert : public Component {
public:
    explicit AskForBreakAdvert(Interstitial& advert) : advert_(advert) {}
    void onStart() override { advert_->Request(); }

private:
    Ref<Interstitial> advert_;
};

template <class Advert> Advert& addAskedFor(Object& rules) {
    auto& advert = rules.add<Advert>();
    rules.add<AskForBreakAdvert>(advert);
    return advert;
}

} // namespace

BannerAni1& addBreakAdvert(Object& rules) {
    return addAskedFor<BannerAni1>(rules);
}

BannerAni& addMenuBreakAdvert(Object& rules) {
    return addAskedFor<BannerAni>(rules);
}

} // namespace chaman

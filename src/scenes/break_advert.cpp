#include "scenes/break_advert.h"

#include "platform/scene/object.h"
#include "shell/adverts.h"

namespace chaman {

namespace {

class AskForBreakAdvert : public Component {
public:
    explicit AskForBreakAdvert(BannerAni1& advert) : advert_(advert) {}
    void onStart() override { advert_->Request(); }

private:
    Ref<BannerAni1> advert_;
};

} // namespace

BannerAni1& addBreakAdvert(Object& rules) {
    auto& advert = rules.add<BannerAni1>();
    rules.add<AskForBreakAdvert>(advert);
    return advert;
}

} // namespace chaman

/*
 * Compares store revisions on each update; the optional starts empty, which equals no number, so
 * the first comparison differs.
 */
#include "shared/store_display.h"

#include "platform/store/store.h"

namespace chaman {

void StoreDisplay::onUpdate() {
    const std::uint64_t revision = store().revision();
    if (revisionShown_ != revision) {
        revisionShown_ = revision;
        refresh();
    }
}

} // namespace chaman

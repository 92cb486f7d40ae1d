#pragma once

#include "economy/grants.h"
#include "platform/scene/component.h"

namespace chaman {

/// Pays the prizes that buttons hand out, from the table in grants.h. It adds to the class-wide counters in memory:
/// a prize lasts only if the counter's save button runs before the counter is loaded again, which is why buttons
/// pay through pay() in pay.h. It reads nothing, checks nothing and makes no sound.
class CoinScript : public Component {
public:
    void Pay(const Grant& grant);
};

} // namespace chaman

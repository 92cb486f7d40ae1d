#pragma once

#include "shared/teams.h"

#include <gtest/gtest.h>

namespace chaman {

/// Each row of a table that reads team-choice keys names the list that the key's buttons write it in. A key read in
/// another list would dress what the row stands for as another team.
template <class Rows> void expectEachKeyInTheListTeamChoiceWrites(const Rows& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const TeamKey* chosen = teamKey(row.key);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(row.list, chosen->list);
    }
}

} // namespace chaman

#include "rosters/player_cpu_names_numbers.h"

#include "platform/store/store.h"

#include <algorithm>
#include <stdexcept>

namespace chaman {

namespace {

Text* entry(const std::vector<Ref<Text>>& texts, std::size_t slot) {
    return slot < texts.size() ? texts[slot].get() : nullptr;
}

void show(RosterBoard& board, const RosterRow& row, Color colour) {
    for (std::size_t slot = 0; slot < row.slots.size(); ++slot) {
        if (Text* number = entry(board.numbers, slot)) {
            number->setText(row.slots[slot].shirt);
            number->style.color = colour;
        }
        if (Text* label = entry(board.labels, slot)) {
            label->setText(row.slots[slot].label);
        }
    }
}

} // namespace

const RosterRow* rosterFor(const RosterBoardKey& board, int value) {
    // By team, not by position: the cups order their teams otherwise than the friendlies.
    const Team* team = board.list->at(value);
    return team ? rosterOf(team->id) : nullptr;
}

RosterBoard& PlayerCpuNamesNumbers::board(std::string_view key) {
    const auto found = std::ranges::find(rosterBoardKeys, key, &RosterBoardKey::key);
    if (found == rosterBoardKeys.end()) {
        throw std::invalid_argument("no line-up board for " + std::string(key));
    }
    return boards[static_cast<std::size_t>(found - rosterBoardKeys.begin())];
}

void PlayerCpuNamesNumbers::refresh() {
    for (std::size_t i = 0; i < rosterBoardKeys.size(); ++i) {
        const RosterBoardKey& key = rosterBoardKeys[i];
        if (const RosterRow* row = rosterFor(key, store().getInt(key.key))) {
            show(boards[i], *row, colourOf(numberColourIn(*row, *key.list)));
        }
    }
}

} // namespace chaman

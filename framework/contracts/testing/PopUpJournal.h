#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/common/RewardItem.pb.h"

namespace Tovak::Framework {

// Where the pop-up views' recording stand-ins write what was put on them, one line per call
// ("SetPayout 5x1, 2x100"). A template's copies share their template's journal.
using PopUpJournal = std::shared_ptr<std::vector<std::string>>;

inline void Write(const PopUpJournal& journal, std::string line) {
    if (journal != nullptr) {
        journal->push_back(std::move(line));
    }
}

// Item id x amount, comma-separated.
template <class Items>
std::string DescribePayout(const Items& payout) {
    std::string text;
    for (const Api::RewardItem& item : payout) {
        text +=
            (text.empty() ? "" : ", ") + std::to_string(item.item_id()) + "x" + std::to_string(item.amount());
    }
    return text;
}

inline std::string DescribeFlag(bool value) {
    return value ? "true" : "false";
}

}  // namespace Tovak::Framework

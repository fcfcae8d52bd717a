#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tovak::Api {
class PullTabCard;
}  // namespace Tovak::Api

namespace Tovak::Application {

// Pull-tab cards by id, in the order their ids were first stored: a card stored again under a held id
// takes that id's place. The records are shared, so a reveal changes the card its holders see.
class PullTabCards {
public:
    using Card = std::shared_ptr<Api::PullTabCard>;
    using Entry = std::pair<std::string, Card>;

    Card Find(std::string_view id) const {
        const auto found = Locate(id);
        return found == entries_.end() ? nullptr : found->second;
    }
    bool Contains(std::string_view id) const { return Locate(id) != entries_.end(); }
    void Put(const std::string& id, Card card) {
        const auto found = Locate(id);
        if (found == entries_.end()) {
            entries_.emplace_back(id, std::move(card));
        } else {
            entries_[static_cast<std::size_t>(found - entries_.begin())].second = std::move(card);
        }
    }
    bool Remove(std::string_view id) {
        const auto found = Locate(id);
        if (found == entries_.end()) {
            return false;
        }
        entries_.erase(found);
        return true;
    }
    void Clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry>::const_iterator Locate(std::string_view id) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [id](const Entry& entry) { return entry.first == id; });
    }

    std::vector<Entry> entries_;
};

}  // namespace Tovak::Application

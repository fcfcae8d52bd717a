#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/storage/JsonConversion.h"
#include "platform/purchasing/IPurchasingSdk.h"

namespace Tovak::Framework {
class IFileStorage;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// One reported purchase not yet settled with the server, with what it takes to validate it again.
struct JournalEntry {
    std::string PlayerId;
    std::string ProductId;
    bool Subscription = false;
    std::string TransactionId;
    std::string Receipt;
    std::string IsoCurrencyCode;
    std::string LocalizedPrice;

    // The platform product the entry stands for.
    Purchasing::Product ToProduct() const;

    static constexpr auto JsonMembers() {
        using Framework::Member;
        return std::tuple{Member("PlayerId", &JournalEntry::PlayerId),
                          Member("ProductId", &JournalEntry::ProductId),
                          Member("Subscription", &JournalEntry::Subscription),
                          Member("TransactionId", &JournalEntry::TransactionId),
                          Member("Receipt", &JournalEntry::Receipt),
                          Member("IsoCurrencyCode", &JournalEntry::IsoCurrencyCode),
                          Member("LocalizedPrice", &JournalEntry::LocalizedPrice)};
    }
};

struct JournalFile {
    std::vector<JournalEntry> Entries;
    static constexpr auto JsonMembers() { return std::tuple{Framework::Member("Entries", &JournalFile::Entries)}; }
};

// The purchases the platform reported and the server has not settled, kept in the file "purchases" so that
// nothing paid for is lost when the app stops or the server does not answer. An entry is written before
// its validation starts and removed once the purchase is confirmed to the platform. Main thread only.
class PurchaseJournal {
public:
    static constexpr std::string_view FileName = "purchases";

    explicit PurchaseJournal(std::shared_ptr<Framework::IFileStorage> storage);

    // Once per transaction.
    void Add(const std::string& playerId, const Purchasing::Product& product);
    void Remove(const std::string& transactionId);
    std::vector<JournalEntry> EntriesOf(const std::string& playerId) const;
    // The player the transaction was journalled for; none when it is not in the journal.
    std::optional<std::string> PlayerOf(const std::string& transactionId) const;

private:
    JournalFile Load() const;
    void Save(JournalFile& file) const;

    std::shared_ptr<Framework::IFileStorage> storage_;
};

}  // namespace Tovak::Application

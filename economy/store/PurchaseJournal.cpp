/*
 * Keeps unsettled purchases in one stored file, with no copy in memory: each query loads the whole
 * file, and each change loads it, edits the list and writes it back. Transactions are told apart
 * by their id alone, whoever the player is. Without a storage the journal acts as an empty one.
 */
#include "economy/store/PurchaseJournal.h"

#include <algorithm>

#include "framework/storage/IFileStorage.h"

namespace Tovak::Application {

// Title, description and localized price string are not journalled, so they stay as Product::Named
// leaves them.
Purchasing::Product JournalEntry::ToProduct() const {
    Purchasing::Product product = Purchasing::Product::Named(ProductId);
    product.type = Subscription ? Purchasing::ProductType::Subscription : Purchasing::ProductType::Consumable;
    product.availableToPurchase = true;
    product.transactionId = TransactionId;
    product.receipt = Receipt;
    product.isoCurrencyCode = IsoCurrencyCode;
    product.localizedPrice = LocalizedPrice;
    return product;
}

PurchaseJournal::PurchaseJournal(std::shared_ptr<Framework::IFileStorage> storage) : storage_(std::move(storage)) {}

JournalFile PurchaseJournal::Load() const {
    if (!storage_) {
        return {};
    }
    // A file that can't be loaded counts as an empty journal.
    return storage_->Load<JournalFile>(FileName).value_or(JournalFile{});
}

void PurchaseJournal::Save(JournalFile& file) const {
    if (storage_) {
        storage_->Store(FileName, file);
    }
}

void PurchaseJournal::Add(const std::string& playerId, const Purchasing::Product& product) {
    JournalFile file = Load();
    const bool known = std::any_of(file.Entries.begin(), file.Entries.end(), [&product](const JournalEntry& entry) {
        return entry.TransactionId == product.transactionId;
    });
    // A platform may report the same transaction again; the first entry stays, with the player it
    // was written for, even if another player is signed in now.
    if (known) {
        return;
    }
    file.Entries.push_back({playerId, product.id, product.type == Purchasing::ProductType::Subscription,
                            product.transactionId, product.receipt, product.isoCurrencyCode,
                            product.localizedPrice});
    Save(file);
}

void PurchaseJournal::Remove(const std::string& transactionId) {
    JournalFile file = Load();
    const auto before = file.Entries.size();
    std::erase_if(file.Entries, [&transactionId](const JournalEntry& entry) { return entry.TransactionId == transactionId; });
    // An unknown id changes nothing, so the file is not written.
    if (file.Entries.size() != before) {
        Save(file);
    }
}

std::vector<JournalEntry> PurchaseJournal::EntriesOf(const std::string& playerId) const {
    std::vector<JournalEntry> entries = Load().Entries;
    std::erase_if(entries, [&playerId](const JournalEntry& entry) { return entry.PlayerId != playerId; });
    return entries;
}

std::optional<std::string> PurchaseJournal::PlayerOf(const std::string& transactionId) const {
    for (const JournalEntry& entry : Load().Entries) {
        if (entry.TransactionId == transactionId) {
            return entry.PlayerId;
        }
    }
    return std::nullopt;
}

}  // namespace Tovak::Application

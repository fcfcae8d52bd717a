#pragma once

#include <string>
#include <string_view>

#include "economy/contracts/store/IStoreCustomData.h"

namespace Tovak::Application {

class CustomDataJson;

// The keys every record reads, over the interface the record is used through.
template <class TInterface>
class StoreCustomData : public TInterface {
protected:
    void ReadCommon(const CustomDataJson& json);
};

// The record of the currency, power-up, pack and auto-daub tabs.
class StoreItemData final : public StoreCustomData<IStoreItemData> {
public:
    void Read(const CustomDataJson& json);
};

// The record of the starter pack and other single offers.
class StoreOfferItemData final : public StoreCustomData<IStoreStarterPackOfferData> {
public:
    void Read(const CustomDataJson& json);
};

// The record of the store bundles.
class StoreBundleItemData final : public StoreCustomData<IStoreOfferItemData> {
public:
    void Read(const CustomDataJson& json);
};

// The record read from a custom-data text: the default record for an empty text or a JSON null, and also,
// with the failure logged as an error, for a text that does not read.
template <class TRecord>
TRecord ReadCustomData(std::string_view itemId, std::string_view text);

extern template StoreItemData ReadCustomData<StoreItemData>(std::string_view, std::string_view);
extern template StoreOfferItemData ReadCustomData<StoreOfferItemData>(std::string_view, std::string_view);
extern template StoreBundleItemData ReadCustomData<StoreBundleItemData>(std::string_view, std::string_view);

}  // namespace Tovak::Application

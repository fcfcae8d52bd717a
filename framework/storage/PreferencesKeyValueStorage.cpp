/*
 * Keeps small values in the preferences store, with the texts of protected keys passing through
 * the keystore on the way in and out. LoadText and StoreText choose by IsProtected and use Open
 * and Seal. Both of those turn to ResetDamagedKey when the key is damaged, and share its one reset
 * per object.
 */
#include "framework/storage/PreferencesKeyValueStorage.h"

#include "framework/logging/Log.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/IKeystore.h"

namespace Tovak::Framework {

PreferencesKeyValueStorage::PreferencesKeyValueStorage(std::shared_ptr<Engine::PreferencesStore> store,
                                                       std::shared_ptr<Native::IKeystore> keystore,
                                                       std::set<std::string, std::less<>> protectedKeys)
    : store_(std::move(store)), keystore_(std::move(keystore)), protectedKeys_(std::move(protectedKeys)) {}

std::optional<std::string> PreferencesKeyValueStorage::LoadText(std::string_view key) {
    // Asked first so that a missing key gives nothing, distinct from a stored empty text.
    if (!store_->HasKey(key)) {
        return std::nullopt;
    }
    std::string text = store_->GetString(key);
    if (IsProtected(key)) {
        return Open(key, text);
    }
    return text;
}

void PreferencesKeyValueStorage::StoreText(std::string_view key, const std::optional<std::string>& json) {
    if (!json) {
        Delete(key);
        return;
    }
    // Seal throws before SetString is reached, so a text that cannot be sealed is never written.
    store_->SetString(key, IsProtected(key) ? Seal(key, *json) : *json);
}

void PreferencesKeyValueStorage::Delete(std::string_view key) {
    store_->DeleteKey(key);
}

void PreferencesKeyValueStorage::ReportUnreadable(std::string_view key, std::string_view reason) {
    Log::Error("The stored value of \"" + std::string(key) + "\" does not read: " + std::string(reason));
}

bool PreferencesKeyValueStorage::GetBool(std::string_view key, bool defaultValue) {
    // Only 1 reads as true; another stored number, such as 2, reads as false.
    return store_->GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PreferencesKeyValueStorage::SetBool(std::string_view key, bool value) {
    store_->SetInt(key, value ? 1 : 0);
}

int PreferencesKeyValueStorage::GetInt(std::string_view key, int defaultValue) {
    return store_->GetInt(key, defaultValue);
}

void PreferencesKeyValueStorage::SetInt(std::string_view key, int value) {
    store_->SetInt(key, value);
}

std::string PreferencesKeyValueStorage::Seal(std::string_view key, const std::string& text) {
    Native::KeystoreResult sealed = keystore_->Encrypt(text);
    // The order of the conditions matters: the reset deletes values, so it runs for a damaged key
    // only, and sealing is tried again only if it succeeded.
    if (!sealed && sealed.Error() == Native::KeystoreError::KeyDamaged && ResetDamagedKey()) {
        sealed = keystore_->Encrypt(text);
    }
    if (!sealed) {
        throw SealedValueException("\"" + std::string(key) +
                                   "\" cannot be sealed, so it is not stored: " + sealed.Message());
    }
    return sealed.Value();
}

std::string PreferencesKeyValueStorage::Open(std::string_view key, const std::string& sealed) {
    Native::KeystoreResult opened = keystore_->Decrypt(sealed);
    if (opened) {
        return opened.Value();
    }
    if (opened.Error() == Native::KeystoreError::KeyDamaged) {
        // This text was sealed under the old key and stays lost, so the call throws either way;
        // the reset lets later stores seal again.
        ResetDamagedKey();
    }
    throw SealedValueException("\"" + std::string(key) + "\" does not open: " + opened.Message());
}

bool PreferencesKeyValueStorage::ResetDamagedKey() {
    if (keyWasReset_) {
        return false;
    }
    // Set before the attempt, so a reset that fails is not repeated by this object.
    keyWasReset_ = true;
    Log::Warn("The keystore's key is damaged: it is set aside, and the values sealed under it are deleted");
    // All protected keys go, not just the one being used, since they were sealed under the same
    // key.
    for (const std::string& key : protectedKeys_) {
        store_->DeleteKey(key);
    }
    return keystore_->ResetKey();
}

}  // namespace Tovak::Framework

#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/contracts/IKeyValueStorage.h"

namespace Tovak::Engine {
class PreferencesStore;
}  // namespace Tovak::Engine

namespace Tovak::Native {
class IKeystore;
}  // namespace Tovak::Native

namespace Tovak::Framework {

// A value kept sealed that cannot be opened, or cannot be sealed. Its message names the key and the
// keystore's reason, never a value.
class SealedValueException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app-wide key-value storage, directly on the engine's preferences store, which writes every change
// through to the device before the call returns. Main thread only.
//
// The protected keys (the session token, the device secret) are credentials: their texts are sealed with
// the platform keystore before they reach the store and opened when read, so callers see plain text and
// the preferences file never does. Nothing protected is ever stored in the clear: a text that cannot be
// sealed is not stored and StoreText throws SealedValueException; a sealed text that does not open makes
// LoadText throw it. A damaged keystore key is reset once, with a warning; the protected keys are then
// deleted (what was sealed under the old key is lost, as with lost storage), and sealing goes on under the
// new key.
class PreferencesKeyValueStorage final : public IKeyValueStorage {
public:
    PreferencesKeyValueStorage(std::shared_ptr<Engine::PreferencesStore> store,
                               std::shared_ptr<Native::IKeystore> keystore,
                               std::set<std::string, std::less<>> protectedKeys);

    std::optional<std::string> LoadText(std::string_view key) override;
    void StoreText(std::string_view key, const std::optional<std::string>& json) override;
    void Delete(std::string_view key) override;
    void ReportUnreadable(std::string_view key, std::string_view reason) override;
    bool GetBool(std::string_view key, bool defaultValue) override;
    void SetBool(std::string_view key, bool value) override;
    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;

private:
    bool IsProtected(std::string_view key) const { return protectedKeys_.count(key) > 0; }
    std::string Seal(std::string_view key, const std::string& text);
    std::string Open(std::string_view key, const std::string& sealed);
    // Resets a damaged key once; false when it was reset before or cannot be.
    bool ResetDamagedKey();

    std::shared_ptr<Engine::PreferencesStore> store_;
    std::shared_ptr<Native::IKeystore> keystore_;
    std::set<std::string, std::less<>> protectedKeys_;
    bool keyWasReset_ = false;
};

}  // namespace Tovak::Framework

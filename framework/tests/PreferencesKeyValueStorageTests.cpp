/*
 * Checks a key-value storage laid over a preferences store: plain keys pass straight through,
 * while two named keys are sealed by a keystore before they reach the file. A test gets its
 * storage from Open, then compares what the storage returns with what the shared store or the raw
 * file holds. Opening again on the same folder plays the part of a restart, and the earlier
 * storage is released before that. The fake keystore serves where the key itself is not under test
 * or sealing must fail on demand; the local one works on the test's own folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "framework/storage/PreferencesKeyValueStorage.h"
#include "framework/tests/LogFixture.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/testing/FakeKeystore.h"
#include "platform/native/KeyFile.h"
#include "platform/native/LocalKeystore.h"

namespace Tovak::Framework {
namespace {

constexpr std::string_view kToken = "ProdToken";
constexpr std::string_view kSecret = "ProdDeviceSecret";
const std::string kTokenText = R"({"Token":"session-abc-123","PlayerId":"p1"})";

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class PreferencesKeyValueStorageTest : public Testing::LogTest {
protected:
    std::filesystem::path PrefsFile() const { return folder.Path() / "preferences.json"; }

    // The storage over a new store on the file; the store before must be gone (it holds the folder's lock).
    std::unique_ptr<PreferencesKeyValueStorage> Open(std::shared_ptr<Native::IKeystore> keystore) {
        // Without this reset the new store would be built while the old one still lives, because
        // an assignment evaluates its right side first. It drops only the fixture's reference, so
        // a test also releases its earlier storage before it opens again.
        store.reset();
        store = std::make_shared<Engine::PreferencesStore>(PrefsFile());
        // The set names the keys whose texts are sealed; std::less<> lets it be searched with a
        // string_view.
        return std::make_unique<PreferencesKeyValueStorage>(
            store, std::move(keystore),
            std::set<std::string, std::less<>>{std::string(kToken), std::string(kSecret)});
    }

    // Declared before the store, so the store is destroyed first and lets go of its file while the
    // folder object still exists.
    Core::TempDirectory folder;
    std::shared_ptr<Engine::PreferencesStore> store;
};

TEST_F(PreferencesKeyValueStorageTest, TextsFlagsAndNumbersGoStraightToTheStore) {
    auto storage = Open(std::make_shared<Native::FakeKeystore>());
    storage->StoreText("AgeGateData", std::string(R"({"Age":21})"));
    EXPECT_EQ(store->GetString("AgeGateData"), R"({"Age":21})");
    EXPECT_EQ(storage->LoadText("AgeGateData"), R"({"Age":21})");
    // nullopt removes the key itself; it does not store an empty text.
    storage->StoreText("AgeGateData", std::nullopt);
    EXPECT_EQ(storage->LoadText("AgeGateData"), std::nullopt);
    EXPECT_FALSE(store->HasKey("AgeGateData"));

    // The key exists, so the default of true is not used, and 2 is not 1, so the flag reads false.
    store->SetInt("Flag", 2);
    EXPECT_FALSE(storage->GetBool("Flag", true)) << "only 1 is true";
    EXPECT_TRUE(storage->GetBool("Absent", true));
    storage->SetBool("Flag", true);
    EXPECT_EQ(store->GetInt("Flag"), 1);
    storage->SetInt("Count", -7);
    EXPECT_EQ(storage->GetInt("Count", 0), -7);
    EXPECT_EQ(storage->GetInt("Absent", 42), 42);
    storage->Delete("Count");
    EXPECT_FALSE(store->HasKey("Count"));
    // Written through: a new store on the file reads the same.
    storage.reset();
    EXPECT_EQ(Open(std::make_shared<Native::FakeKeystore>())->GetInt("Flag", 0), 1);
}

TEST_F(PreferencesKeyValueStorageTest, ProtectedTextsAreSealedInTheFileAndPlainToCallers) {
    auto keystore = std::make_shared<Native::LocalKeystore>(folder.Path());
    auto storage = Open(keystore);
    storage->StoreText(kToken, kTokenText);
    EXPECT_NE(store->GetString(kToken), kTokenText);
    // Searches for an inner piece of the token, since the whole text would not be found if the
    // file escaped its quotes.
    EXPECT_EQ(ReadAll(PrefsFile()).find("session-abc-123"), std::string::npos);

    storage.reset();
    // A second keystore object must open what the first one sealed, so the key has to last in the
    // folder and not only in memory.
    storage = Open(std::make_shared<Native::LocalKeystore>(folder.Path()));
    EXPECT_EQ(storage->LoadText(kToken), kTokenText);
}

TEST_F(PreferencesKeyValueStorageTest, ASealedTextThatDoesNotOpenFailsTheLoad) {
    auto storage = Open(std::make_shared<Native::FakeKeystore>());
    storage->StoreText(kSecret, std::string("secret-value-xyz"));
    // Replaces the sealed value behind the storage's back with a text the keystore never sealed.
    store->SetString(kSecret, "bm61HXVoBMeeNU==");
    try {
        (void)storage->LoadText(kSecret);
        FAIL() << "opened";
    } catch (const SealedValueException& error) {
        // The message names the key, so the failing entry can be found, but repeats nothing of the
        // stored value.
        EXPECT_NE(std::string(error.what()).find("ProdDeviceSecret"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("bm90"), std::string::npos);
    }
}

TEST_F(PreferencesKeyValueStorageTest, WhatCannotBeSealedIsNotStored) {
    auto keystore = std::make_shared<Native::FakeKeystore>();
    auto storage = Open(keystore);
    keystore->SetFailure(Native::KeystoreError::KeyUnavailable);
    EXPECT_THROW(storage->StoreText(kToken, kTokenText), SealedValueException);
    // A failed seal must leave no entry at all, neither a plain text nor an empty one.
    EXPECT_FALSE(store->HasKey(kToken));
    EXPECT_EQ(keystore->ResetCount(), 0u) << "only a damaged key is reset";
}

TEST_F(PreferencesKeyValueStorageTest, ADamagedKeyIsResetOnceAndTheSealedValuesAreLost) {
    auto memory = ConfigureMemory();
    {
        auto storage = Open(std::make_shared<Native::LocalKeystore>(folder.Path()));
        storage->StoreText(kToken, kTokenText);
        storage->StoreText(kSecret, std::string("secret-value-xyz"));
        storage->StoreText("AgeGateData", std::string("{}"));
    }
    // The temporary stream closes at the end of this statement, so the damage is on disk before
    // the next keystore is made.
    std::ofstream(folder.Path() / Native::KeyFile::FileName, std::ios::trunc) << "damaged";

    auto storage = Open(std::make_shared<Native::LocalKeystore>(folder.Path()));
    EXPECT_THROW((void)storage->LoadText(kToken), SealedValueException);
    // One failed load clears both sealed keys, including the one not asked for, and leaves the
    // plain key alone.
    EXPECT_FALSE(store->HasKey(kToken));
    EXPECT_FALSE(store->HasKey(kSecret));
    EXPECT_TRUE(store->HasKey("AgeGateData"));
    int warnings = 0;
    for (const std::string& line : memory->Texts()) {
        // rfind with position 0 matches only at the start of the line. Two values are lost but a
        // single warning is expected.
        warnings += line.rfind("WARN|", 0) == 0 ? 1 : 0;
        EXPECT_EQ(line.find("secret-value-xyz"), std::string::npos);
    }
    EXPECT_EQ(warnings, 1);

    // The same storage must seal again after the reset, and the new key must outlast a reopening.
    storage->StoreText(kToken, kTokenText);
    EXPECT_EQ(storage->LoadText(kToken), kTokenText);
    storage.reset();
    storage = Open(std::make_shared<Native::LocalKeystore>(folder.Path()));
    EXPECT_EQ(storage->LoadText(kToken), kTokenText);
}

}  // namespace
}  // namespace Tovak::Framework

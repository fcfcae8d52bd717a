/*
 * Exercises sealing a secret into base64 text and opening it again, with the key kept in a file
 * inside the keystore's directory. The first Encrypt makes that file, while Decrypt only uses one
 * that is already there. Many tests seal through one LocalKeystore and open through another over
 * the same directory, so the key has to travel through the file. Failures are checked by their
 * error code, an empty value and, for the local keystore, a line on the console. The fake is held
 * to the same sealing rules, with call counts and scripted failures added.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Base64.h"
#include "platform/core/Console.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/native/testing/FakeKeystore.h"
#include "platform/native/KeyFile.h"
#include "platform/native/LocalKeystore.h"
#include "platform/native/SecretCipher.h"

namespace Tovak::Native {
namespace {

namespace fs = std::filesystem;
using Core::ConsoleCapture;
using Core::ConsoleLevel;
using Core::TempDirectory;

// Used as a realistic secret. Its 153 bytes and the 29 bytes of overhead make a blob of 182, which
// is not a multiple of 3, so its base64 form ends in '='. The case that cuts the padding off
// depends on that.
const std::string TokenRecord =
    R"({"Token":"eyJhbGciOiJIUzI1NiJ9.e30.sig","PlayerId":"p-1","ValidToString":"2030-01-01T00:00:00.0000000Z",)"
    R"("LoggedInWithInt":0,"DefaultProfileImageKey":"3"})";

// Reads the raw bytes up to the end of the file. A file that cannot be opened gives an empty
// string rather than an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the caller can
    // open the file again straight away. An existing file is replaced from its first byte.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

fs::path KeyPath(const fs::path& directory) {
    return directory / KeyFile::FileName;
}

// The sealed text with its blob changed by `change`.
std::string WithBlob(const std::string& sealed, const std::function<void(std::string&)>& change) {
    // The value() call throws if the text is not base64, so this takes only a text that a keystore
    // sealed. Encoding again after the change keeps the base64 valid, which lets the damage get
    // past the decoding step and reach the checks on the blob itself.
    std::string blob = Core::Base64::Decode(sealed).value();
    change(blob);
    return Core::Base64::Encode(blob);
}

TEST(KeystoreTests, SecretsRoundTripAndAreOpenedByALaterKeystoreOverTheSameDirectory) {
    TempDirectory temp;
    const fs::path directory = temp.Path() / "data";  // made by the keystore
    // The sizes run from zero to the largest one accepted. The binary entry passes its length of
    // 11 explicitly, because it begins with a zero byte that would otherwise end the string at
    // once.
    const std::vector<std::string> secrets = {
        "",
        "s",
        "q1W2e3R4t5Y6u7I8o9P0a1S2d3F4g5H6",
        TokenRecord,
        std::string("\0\x01\xff\x7f binary", 11),
        std::string(SecretCipher::MaxSecretSize, 'x'),
    };
    ConsoleCapture console;
    std::vector<std::string> sealed;
    {
        LocalKeystore keystore(directory);
        for (const auto& secret : secrets) {
            // Cut to 40 characters so that a failure with the largest secret does not flood the
            // output.
            SCOPED_TRACE(secret.substr(0, 40));
            const KeystoreResult result = keystore.Encrypt(secret);
            ASSERT_TRUE(result) << result.Message();
            // Padded base64 turns each started group of 3 bytes into 4 characters. With an
            // overhead of 29 bytes, the empty secret gives 4 * ((29 + 0 + 2) / 3) = 40 characters.
            EXPECT_EQ(result.Value().size(), 4 * ((SecretCipher::Overhead + secret.size() + 2) / 3));
            // An empty string is found in any text and a single letter can turn up by chance, so
            // only longer secrets are searched for.
            if (secret.size() >= 4) {
                EXPECT_EQ(result.Value().find(secret), std::string::npos);
                // The decoded blob is searched too, since a secret that was merely base64-encoded
                // would not show up in the text above.
                EXPECT_EQ(Core::Base64::Decode(result.Value())->find(secret), std::string::npos);
            }
            EXPECT_NE(keystore.Encrypt(secret).Value(), result.Value()) << "a fresh nonce for every seal";
            EXPECT_EQ(keystore.Decrypt(result.Value()).Value(), secret);
            sealed.push_back(result.Value());
        }
    }
    // The keystore that sealed the texts ended with the block above, so this one can open them
    // only with the key it reads from the directory.
    LocalKeystore reopened(directory);
    for (std::size_t i = 0; i < secrets.size(); ++i) {
        const KeystoreResult result = reopened.Decrypt(sealed[i]);
        ASSERT_TRUE(result) << result.Message();
        EXPECT_EQ(result.Value(), secrets[i]);
    }
    EXPECT_TRUE(console.Lines().empty());
}

TEST(KeystoreTests, ATextSealedUnderAnotherKeyIsRejectedAndLogged) {
    TempDirectory first;
    TempDirectory second;
    LocalKeystore keystore(first.Path());
    LocalKeystore other(second.Path());
    const std::string sealed = keystore.Encrypt(TokenRecord).Value();
    // A keystore gets its key file on its first Encrypt. Without this call the Decrypt below would
    // fail with KeyMissing, and the comparison of two different keys would not be reached.
    ASSERT_TRUE(other.Encrypt("makes the other key"));

    ConsoleCapture console;
    const KeystoreResult result = other.Decrypt(sealed);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Error(), KeystoreError::Rejected);
    EXPECT_TRUE(result.Value().empty());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "damaged or was sealed under another key"));
    FakeKeystore fake;
    EXPECT_EQ(fake.Decrypt(sealed).Error(), KeystoreError::Rejected);
}

TEST(KeystoreTests, ATamperedOrMalformedTextIsRefusedWithoutAValue) {
    TempDirectory temp;
    LocalKeystore keystore(temp.Path());
    const std::string sealed = keystore.Encrypt(TokenRecord).Value();
    // Index of the blob's last byte, which belongs to the tag. The blob is laid out as the version
    // at 0, the nonce at 1 to 12, the ciphertext from 13 on, and the tag at the end.
    const std::size_t last = Core::Base64::Decode(sealed)->size() - 1;
    struct Case {
        std::string name;
        std::string text;
        KeystoreError error;
        std::string message;
    };
    // The expected error shows how far a text gets. Text that is not strict base64, or that
    // decodes to fewer than 29 bytes, is Malformed. A wrong first byte is UnknownVersion, so the
    // version is judged before the tag. Any other change fails authentication and is Rejected.
    // Cutting off the tag still leaves more than 29 bytes, so that case is Rejected and not
    // Malformed. The "padding inside" prefix has 8 characters and keeps the length a multiple of
    // 4, so the position of '=' is what gets it refused.
    const std::vector<Case> cases = {
        {"version 0", WithBlob(sealed, [](std::string& b) { b[0] = 0; }), KeystoreError::UnknownVersion,
         "format version 0, not 1"},
        {"version 2", WithBlob(sealed, [](std::string& b) { b[0] = 2; }), KeystoreError::UnknownVersion,
         "format version 2"},
        {"nonce first byte", WithBlob(sealed, [](std::string& b) { b[1] ^= 0x01; }), KeystoreError::Rejected,
         "damaged"},
        {"nonce last byte", WithBlob(sealed, [](std::string& b) { b[12] ^= 0x80; }), KeystoreError::Rejected,
         "damaged"},
        {"ciphertext byte", WithBlob(sealed, [](std::string& b) { b[20] ^= 0x01; }), KeystoreError::Rejected,
         "damaged"},
        {"tag byte", WithBlob(sealed, [last](std::string& b) { b[last] ^= 0x01; }), KeystoreError::Rejected,
         "damaged"},
        {"one byte short", WithBlob(sealed, [](std::string& b) { b.pop_back(); }), KeystoreError::Rejected,
         "damaged"},
        {"tag cut off", WithBlob(sealed, [](std::string& b) { b.resize(b.size() - SecretCipher::TagSize); }),
         KeystoreError::Rejected, "damaged"},
        {"one byte more", WithBlob(sealed, [](std::string& b) { b.push_back('x'); }), KeystoreError::Rejected,
         "damaged"},
        {"shorter than a blob",
         WithBlob(sealed, [](std::string& b) { b.resize(SecretCipher::Overhead - 1); }),
         KeystoreError::Malformed, "too short (28 bytes)"},
        {"empty", "", KeystoreError::Malformed, "too short (0 bytes)"},
        {"plain text", TokenRecord, KeystoreError::Malformed, "not base64"},
        {"line break", sealed.substr(0, 8) + "\n" + sealed.substr(8), KeystoreError::Malformed, "not base64"},
        {"padding removed", sealed.substr(0, sealed.find('=')), KeystoreError::Malformed, "not base64"},
        {"padding inside", "AAAA=AAA" + sealed, KeystoreError::Malformed, "not base64"},
        {"url-safe alphabet", sealed.substr(0, 4) + "-_-_" + sealed.substr(8), KeystoreError::Malformed,
         "not base64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleCapture console;
        const KeystoreResult result = keystore.Decrypt(c.text);
        EXPECT_EQ(result.Error(), c.error);
        EXPECT_TRUE(result.Value().empty());
        EXPECT_NE(result.Message().find(c.message), std::string::npos) << result.Message();
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, c.message));
    }
    // One keystore served all the cases, so this also shows that refused texts do not disturb its
    // key.
    EXPECT_EQ(keystore.Decrypt(sealed).Value(), TokenRecord) << "the original still opens";
}

TEST(KeystoreTests, TheKeyFileIsPrivateToTheUserAndAppearsWhole) {
    TempDirectory temp;
    LocalKeystore keystore(temp.Path());
    // With a umask of 0 the system takes no bits away, so the 0600 found below must be requested
    // by the keystore itself.
    const mode_t previous = ::umask(0);  // even a permissive umask leaves the key private
    // Kept in a variable instead of being asserted here. The umask belongs to the whole process,
    // and a failed ASSERT would return from the test before it is restored.
    const bool sealed = keystore.Encrypt("s").Ok();
    ::umask(previous);
    ASSERT_TRUE(sealed);
    struct stat status {};
    ASSERT_EQ(::stat(KeyPath(temp.Path()).c_str(), &status), 0);
    // The mask drops the file type bits but keeps setuid, setgid and sticky next to the
    // permissions, so none of those may be set either.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(status.st_size, static_cast<off_t>(KeyFile::FileSize));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.Path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"keystore.key"}) << "no temporary file is left behind";
}

TEST(KeystoreTests, AKeyFileOthersCouldReadIsMadePrivateAndStillWorks) {
    TempDirectory temp;
    // The temporary keystore is gone after this statement. Only the file carries the key on to the
    // keystore made below.
    const std::string sealed = LocalKeystore(temp.Path()).Encrypt(TokenRecord).Value();
    // Mode 0644: group and others can read the file. The keystore is expected to tighten it to
    // 0600 and go on with the same key, not to refuse it.
    fs::permissions(KeyPath(temp.Path()), fs::perms::owner_read | fs::perms::owner_write |
                                              fs::perms::group_read | fs::perms::others_read);
    ConsoleCapture console;
    LocalKeystore keystore(temp.Path());
    EXPECT_EQ(keystore.Decrypt(sealed).Value(), TokenRecord);
    EXPECT_TRUE(
        console.Contains(ConsoleLevel::Warning, "could be read by others; it is now private to the user"));
    EXPECT_EQ(fs::status(KeyPath(temp.Path())).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(KeystoreTests, ADamagedKeyFileFailsEveryCallAndIsLeftAsItIs) {
    struct Case {
        std::string name;
        std::function<void(const fs::path& keyFile)> damage;
        KeystoreError error;
        std::string message;
    };
    // Bad contents in a regular file give KeyDamaged: a size other than 69 bytes, an unknown
    // header, or a digest that does not fit the key. Something other than a regular file at the
    // path gives KeyUnavailable. The symbolic link leads to an intact key file that was only
    // renamed, so it is refused for being a link and not for what it contains.
    const std::vector<Case> cases = {
        {"truncated", [](const fs::path& f) { fs::resize_file(f, 40); }, KeystoreError::KeyDamaged,
         "it has 40 bytes instead of 69"},
        {"emptied", [](const fs::path& f) { fs::resize_file(f, 0); }, KeystoreError::KeyDamaged,
         "it has 0 bytes"},
        {"longer", [](const fs::path& f) { WriteFile(f, ReadFile(f) + "x"); }, KeystoreError::KeyDamaged,
         "it is longer than 69 bytes"},
        {"key byte changed",
         [](const fs::path& f) {
             std::string bytes = ReadFile(f);
             bytes[10] = static_cast<char>(bytes[10] ^ 0x01);
             WriteFile(f, bytes);
         },
         KeystoreError::KeyDamaged, "its digest does not match"},
        {"header changed",
         [](const fs::path& f) {
             std::string bytes = ReadFile(f);
             bytes[4] = 2;
             WriteFile(f, bytes);
         },
         KeystoreError::KeyDamaged, "its header is unknown"},
        {"symbolic link",
         [](const fs::path& f) {
             fs::rename(f, f.parent_path() / "elsewhere.key");
             fs::create_symlink(f.parent_path() / "elsewhere.key", f);
         },
         KeystoreError::KeyUnavailable, "it is a symbolic link"},
        {"directory",
         [](const fs::path& f) {
             fs::remove(f);
             fs::create_directory(f);
         },
         KeystoreError::KeyUnavailable, "is not a regular file"},
        // Opened without blocking: a FIFO with no writer is refused at once instead of hanging.
        {"FIFO",
         [](const fs::path& f) {
             fs::remove(f);
             // ASSERT_EQ returns from the function it stands in, so this lambda must return void.
             // A failure here ends only the lambda, and the loop below carries on with the case.
             ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0);
         },
         KeystoreError::KeyUnavailable, "is not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory temp;
        const fs::path keyFile = KeyPath(temp.Path());
        const std::string sealed = LocalKeystore(temp.Path()).Encrypt(TokenRecord).Value();
        c.damage(keyFile);
        // This check follows links, so the symbolic link case compares the key file it leads to.
        // Directories are left out, and so is the FIFO, where opening for reading would block with
        // no writer.
        const std::string damaged = fs::is_regular_file(keyFile) ? ReadFile(keyFile) : "";

        ConsoleCapture console;
        LocalKeystore keystore(temp.Path());
        const KeystoreResult opened = keystore.Decrypt(sealed);
        EXPECT_EQ(opened.Error(), c.error);
        EXPECT_TRUE(opened.Value().empty());
        EXPECT_NE(opened.Message().find(c.message), std::string::npos) << opened.Message();
        // Sealing must fail as well. If Encrypt made a new key here, the old one would be lost and
        // whatever was sealed under it could not be opened again.
        const KeystoreResult sealedAgain = keystore.Encrypt("new secret");
        EXPECT_EQ(sealedAgain.Error(), c.error);
        EXPECT_TRUE(sealedAgain.Value().empty());
        // One error for the Decrypt and one for the Encrypt: a second failing call is logged
        // again, not swallowed because the first was.
        EXPECT_EQ(console.Count(ConsoleLevel::Error), 2u);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Error, c.message));
        if (fs::is_regular_file(keyFile)) {
            EXPECT_EQ(ReadFile(keyFile), damaged) << "a damaged key is never replaced silently";
        }
    }
}

TEST(KeystoreTests, ResetSetsTheDamagedKeyAsideAndANewKeySealsAgain) {
    TempDirectory temp;
    const std::string old = LocalKeystore(temp.Path()).Encrypt(TokenRecord).Value();
    fs::resize_file(KeyPath(temp.Path()), 10);
    ConsoleCapture console;
    LocalKeystore keystore(temp.Path());
    // The keystore has now met the damaged file, so the reset below must also work on an object
    // that has already failed.
    ASSERT_EQ(keystore.Encrypt("x").Error(), KeystoreError::KeyDamaged);

    EXPECT_TRUE(keystore.ResetKey());
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "the key was set aside"));
    // The size of 10 bytes shows that this is the damaged file itself, moved aside and not deleted
    // or rewritten.
    EXPECT_EQ(fs::file_size(temp.Path() / KeyFile::DiscardedFileName), 10u);
    const KeystoreResult fresh = keystore.Encrypt("new secret");
    ASSERT_TRUE(fresh) << fresh.Message();
    EXPECT_EQ(keystore.Decrypt(fresh.Value()).Value(), "new secret");
    // A separate keystore opens the text too, so the new key is in the file and not just in the
    // memory of the one that was reset.
    EXPECT_EQ(LocalKeystore(temp.Path()).Decrypt(fresh.Value()).Value(), "new secret");
    // The text is well formed, but its key went with the reset. The error is therefore Rejected,
    // not KeyMissing.
    EXPECT_EQ(keystore.Decrypt(old).Error(), KeystoreError::Rejected);
}

TEST(KeystoreTests, OpeningWithoutAKeyFileFailsAndMakesNone) {
    TempDirectory temp;
    // Sealed in a different directory, to have a valid text while "data" does not exist yet.
    const std::string sealed = LocalKeystore(temp.Path() / "before").Encrypt(TokenRecord).Value();
    ConsoleCapture console;
    LocalKeystore keystore(temp.Path() / "data");
    const KeystoreResult result = keystore.Decrypt(sealed);
    EXPECT_EQ(result.Error(), KeystoreError::KeyMissing);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "there is no key file"));
    // Decrypt must not create even the directory: a new key could not open an existing text, and
    // it would hide that the old one is gone.
    EXPECT_FALSE(fs::exists(temp.Path() / "data"));
}

TEST(KeystoreTests, TooLargeSecretsAndAnUnusableDirectoryAreErrors) {
    TempDirectory temp;
    ConsoleCapture console;
    LocalKeystore keystore(temp.Path());
    // One byte over the limit. The round trip test covers the limit itself, so together they fix
    // the exact boundary.
    EXPECT_EQ(keystore.Encrypt(std::string(SecretCipher::MaxSecretSize + 1, 'x')).Error(),
              KeystoreError::TooLarge);
    WriteFile(temp.Path() / "file", "not a directory");
    // The parent of "data" is a regular file here, so the directory cannot be made. The system's
    // own error text is expected in the log.
    LocalKeystore blocked(temp.Path() / "file" / "data");
    const KeystoreResult result = blocked.Encrypt("s");
    EXPECT_EQ(result.Error(), KeystoreError::KeyUnavailable);
    EXPECT_TRUE(console.Contains(ConsoleLevel::Error, "Not a directory"));
}

TEST(KeystoreTests, FakeSealsForRealCountsCallsAndFailsWhenScripted) {
    FakeKeystore keystore;
    const KeystoreResult sealed = keystore.Encrypt(TokenRecord);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed.Value().find("Token"), std::string::npos);
    EXPECT_EQ(keystore.Decrypt(sealed.Value()).Value(), TokenRecord);
    // Byte 5 lies in the nonce, so the fake must really authenticate the blob to notice the
    // change.
    EXPECT_EQ(keystore.Decrypt(WithBlob(sealed.Value(), [](std::string& b) { b[5] ^= 1; })).Error(),
              KeystoreError::Rejected);

    keystore.SetFailure(KeystoreError::KeyUnavailable);
    EXPECT_EQ(keystore.Encrypt("s").Error(), KeystoreError::KeyUnavailable);
    EXPECT_EQ(keystore.Decrypt(sealed.Value()).Error(), KeystoreError::KeyUnavailable);
    EXPECT_TRUE(keystore.Decrypt(sealed.Value()).Value().empty());
    // Setting None ends the scripted failure. Otherwise the reset and the Decrypt that follow
    // could not show the effect of a new key.
    keystore.SetFailure(KeystoreError::None);
    EXPECT_TRUE(keystore.ResetKey());
    // The reset gave the fake another key, so a text it opened earlier is now rejected, as with
    // the local keystore.
    EXPECT_EQ(keystore.Decrypt(sealed.Value()).Error(), KeystoreError::Rejected);

    EXPECT_EQ(keystore.EncryptCount(), 2u);
    // Calls that fail are counted too: one success, one changed text, two scripted failures and
    // one after the reset make 5.
    EXPECT_EQ(keystore.DecryptCount(), 5u);
    EXPECT_EQ(keystore.ResetCount(), 1u);
}

}  // namespace
}  // namespace Tovak::Native

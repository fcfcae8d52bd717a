/*
 * Exercises the storage helpers on real files: writes that replace, follow links or are refused,
 * leftover temporary files, bounded reads, moves aside, listing and deletion. The last two tests
 * work on paths, checking how an outside name is joined to a directory and how the data
 * directories are chosen. A test that touches the disk makes its own TempDirectory, so no state
 * passes from one to the next. Failures are checked by exception type and, in places, by a
 * fragment of the message, so the path named in a message is part of the behaviour under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/IoException.h"
#include "platform/engine/storage/PathInside.h"

namespace Tovak::Engine {
namespace {

using Core::TempDirectory;
using ::testing::HasSubstr;

TEST(FilesTests, AWriteReplacesTheWholeFileAndLeavesNothingBeside) {
    TempDirectory folder;
    const std::filesystem::path file = folder / "ClientRoundData";
    // The longer text goes first on purpose: overwriting in place without truncating would read
    // back as "second and longer".
    Files::WriteAllText(file, "first, and longer");
    Files::WriteAllText(file, "second");
    EXPECT_EQ(Files::ReadAllText(file), "second");
    // Zero bytes in front and at the end, a 0xFF and a newline would show up any handling of the
    // bytes as text, such as stopping at a null.
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, '\n', 0};
    Files::WriteAllBytes(file, bytes);
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);
    // The list must equal this one path, so a temporary file left by any of the three writes would
    // fail here.
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::filesystem::path>{file});

    // Failures name the file; a write that fails leaves neither the file nor its temporary one.
    EXPECT_THAT([&] { Files::ReadAllText(folder / "missing"); },
                ::testing::ThrowsMessage<IoException>(HasSubstr("missing")));
    // The parent folder does not exist. A write must report that instead of making the folder,
    // which the DirectoryExists check below confirms.
    const std::filesystem::path nowhere = folder / "no-folder" / "file";
    EXPECT_THAT([&] { Files::WriteAllText(nowhere, "x"); },
                ::testing::ThrowsMessage<IoException>(HasSubstr("no-folder/file")));
    EXPECT_FALSE(Files::DirectoryExists(folder / "no-folder"));
    Files::CreateDirectory(folder / "a" / "b");
    // Creating a directory that is already there is no error; the first call also had to make the
    // missing parent "a".
    Files::CreateDirectory(folder / "a" / "b");
    EXPECT_TRUE(Files::DirectoryExists(folder / "a" / "b"));
}

TEST(FilesTests, AWriteGoesThroughSymbolicLinksAndRefusesWhatIsNotARegularFile) {
    TempDirectory folder;
    // A link to a file: the file gets the bytes, the link stays a link.
    Files::WriteAllText(folder / "target", "old");
    // This target is relative and so counts from the link's own folder, not from the working
    // directory. The next link holds a full path, so the chain covers both kinds.
    std::filesystem::create_symlink("target", folder / "link");
    std::filesystem::create_symlink(folder / "link", folder / "link-to-link");
    // Moving a finished temporary file over the name passed in would replace the link itself, so
    // the chain has to be followed first: link-to-link, link, target.
    Files::WriteAllText(folder / "link-to-link", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link-to-link"));
    EXPECT_EQ(Files::ReadAllText(folder / "target"), "new");
    // A link to nothing yet: its target is made.
    std::filesystem::create_symlink(folder / "later", folder / "dangling");
    Files::WriteAllText(folder / "dangling", "made");
    EXPECT_EQ(Files::ReadAllText(folder / "later"), "made");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "dangling"));

    // A FIFO, a directory or a device in the file's place is refused and left as it is; nothing blocks.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "directory");
    std::filesystem::create_symlink("/dev/null", folder / "device");
    // The two links point at each other, so following them never reaches a file. That must end in
    // an exception, not in an endless loop.
    std::filesystem::create_symlink("loop-b", folder / "loop-a");
    std::filesystem::create_symlink("loop-a", folder / "loop-b");
    for (const char* name : {"fifo", "directory", "device", "loop-a"}) {
        SCOPED_TRACE(name);
        // The message has to contain the name the caller passed: for the third entry that is
        // "device", although the link leads to /dev/null.
        EXPECT_THAT([&] { Files::WriteAllText(folder / name, "x"); },
                    ::testing::ThrowsMessage<IoException>(HasSubstr(name)));
        EXPECT_THAT([&] { Files::ReadAllText(folder / name); },
                    ::testing::ThrowsMessage<IoException>(HasSubstr(name)));
    }
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "fifo"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "directory"));
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so a read
    // that opened it plainly would hang the test instead of throwing.
    EXPECT_THAT([&] { Files::ReadAllText(folder / "fifo"); },
                ::testing::ThrowsMessage<IoException>(HasSubstr("not a regular file")));
    // No temporary file is left by the refused writes.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The search covers the full path, so it also relies on the temporary folder's own path
        // not containing ".tmp".
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST(FilesTests, TemporaryFilesHaveUniqueNamesAndOnlyTheirOwnAreLeftovers) {
    TempDirectory folder;
    const std::filesystem::path file = folder / "preferences.json";
    // A FIFO under the old fixed temporary name no longer stops a write.
    ASSERT_EQ(::mkfifo((folder / "preferences.json.tmp").c_str(), 0600), 0);
    Files::WriteAllText(file, "{}");
    EXPECT_EQ(Files::ReadAllText(file), "{}");
    EXPECT_TRUE(Files::LeftoverTemporaryFiles(file).empty());

    // A temporary name is the file's name plus ".tmp", or plus ".tmp-" and six characters:
    // "a1B2c3" fits, while "a1B2c" with five and "a1B2c3d" with seven do not.
    const std::vector<std::pair<const char*, bool>> names = {
        {"preferences.json.tmp-a1B2c3", true},
        {"preferences.json.tmp", true},
        {"preferences.json.tmp-a1B2c", false},
        {"preferences.json.tmp-a1B2c3d", false},
        {"preferences.json.tmp_a1B2c3", false},
        {"other.json.tmp-a1B2c3", false},
        {"preferences.json", false},
    };
    for (const auto& [name, leftover] : names) {
        EXPECT_EQ(Files::IsTemporaryOf(file, folder / name), leftover) << name;
        // These two names already exist. The first is the FIFO, and writing to it would throw. The
        // conversion to std::string makes this a comparison of text; two const char pointers would
        // be compared by address.
        if (std::string(name) != "preferences.json.tmp" && std::string(name) != "preferences.json") {
            Files::WriteAllText(folder / name, "x");
        }
    }
    // The folder counts as well as the name, so a matching name in another directory is not a
    // leftover of this file.
    EXPECT_FALSE(Files::IsTemporaryOf(file, folder / "elsewhere" / "preferences.json.tmp-a1B2c3"));
    // Only regular files count: the FIFO stays out.
    EXPECT_EQ(Files::LeftoverTemporaryFiles(file),
              std::vector<std::filesystem::path>{folder / "preferences.json.tmp-a1B2c3"});
}

TEST(FilesTests, AReadStopsAtItsLimit) {
    TempDirectory folder;
    Files::WriteAllText(folder / "file", std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and fail one of 999.
    EXPECT_EQ(Files::ReadAllText(folder / "file", 1000).size(), 1000u);
    EXPECT_THROW(Files::ReadAllText(folder / "file", 999), FileTooLargeException);
    // A limit of 0 means no bytes at all, not "no limit".
    EXPECT_THROW(Files::ReadAllBytes(folder / "file", 0), FileTooLargeException);
}

TEST(FilesTests, AFileMovedAsideNeverReplacesOneMovedBefore) {
    TempDirectory folder;
    for (const char* text : {"first", "second", "third"}) {
        Files::WriteAllText(folder / "file", text);
        // The first file moved takes the bare suffix; later ones are numbered from 2, so the
        // oldest copy keeps the plain name.
        Files::MoveAside(folder / "file", ".damaged");
    }
    EXPECT_FALSE(Files::FileExists(folder / "file"));
    EXPECT_EQ(Files::ReadAllText(folder / "file.damaged"), "first");
    EXPECT_EQ(Files::ReadAllText(folder / "file.damaged-2"), "second");
    EXPECT_EQ(Files::ReadAllText(folder / "file.damaged-3"), "third");
    // The last round moved the file away, so there is nothing left to move, and that is reported,
    // not ignored.
    EXPECT_THROW(Files::MoveAside(folder / "file", ".damaged"), IoException);
}

TEST(FilesTests, TheFilesDirectlyInAFolderAreListedAndDeletedWithoutItsSubfolders) {
    TempDirectory folder;
    const std::filesystem::path storage = folder / "storage";
    Files::CreateDirectory(storage / "images");
    // "b" is written before "a", while the list below expects "a" first: the result is sorted by
    // path, not by time of creation.
    for (const char* name : {"b", "a", "images/avatar"}) {
        Files::WriteAllText(storage / name, name);
    }
    std::filesystem::create_symlink(storage / "a", storage / "link");
    // The link leads to a regular file and is still left out, as is the "images" folder.
    EXPECT_EQ(Files::ListFiles(storage), (std::vector<std::filesystem::path>{storage / "a", storage / "b"}));

    Files::DeleteFilesIn(storage);
    EXPECT_TRUE(Files::ListFiles(storage).empty());
    EXPECT_TRUE(Files::FileExists(storage / "images" / "avatar"));
    // A folder that does not exist lists as empty instead of throwing.
    EXPECT_TRUE(Files::ListFiles(folder / "nowhere").empty());
    // DeleteFilesIn has already removed this file; deleting it again must pass silently.
    Files::DeleteFile(storage / "a");
}

TEST(FilesTests, ANameFromOutsideStaysInsideItsDirectory) {
    const std::filesystem::path storage = "/data/storage";
    // Single dots are dropped from the result, and two dots inside a name, as in "a..b", are
    // ordinary characters and no step upwards.
    const std::vector<std::pair<const char*, const char*>> inside = {
        {"ClientRoundData", "/data/storage/ClientRoundData"},
        {"images/1f3a", "/data/storage/images/1f3a"},
        {"./a/./b", "/data/storage/a/b"},
        {"a..b", "/data/storage/a..b"},
    };
    for (const auto& [name, path] : inside) {
        EXPECT_EQ(PathInside(storage, name), std::filesystem::path(path)) << name;
    }
    // Names that lead back to the storage directory itself, such as "." and "a/..", are refused
    // along with those that leave it. The last name needs its explicit length of 3: without it the
    // string would end at the null and become the harmless "a".
    const std::vector<std::string> outside = {
        "", "..", "../etc/passwd", "a/../..", "a/..", "/etc/passwd", ".", std::string("a\0b", 3)};
    for (const std::string& name : outside) {
        EXPECT_THROW(PathInside(storage, name), std::invalid_argument) << name;
    }
}

TEST(FilesTests, ThePersistentDataDirectoryFollowsTheXdgDataHome) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    };
    // A relative XDG value is ignored in favour of the home directory, and with no home either the
    // path starts at the working directory.
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/player", "/xdg/data/vandrel"},
        {nullptr, "/home/player", "/home/player/.local/share/vandrel"},
        {"", "/home/player", "/home/player/.local/share/vandrel"},
        {"relative/data", "/home/player", "/home/player/.local/share/vandrel"},
        {nullptr, nullptr, "./.local/share/vandrel"},
    };
    for (const Case& c : cases) {
        // The two environment values are passed as arguments, so the cases run without changing
        // the environment of the test process.
        EXPECT_EQ(DataPaths::PersistentDataPathFor(c.xdgDataHome, c.home, "vandrel"),
                  std::filesystem::path(c.expected))
            << c.expected;
    }
    // The folders above depend on the machine the test runs on, so just the last part is compared.
    EXPECT_EQ(DataPaths::DefaultPersistentDataPath().filename(), "vandrel");
    const DataPaths paths("/tmp/data", DataPaths::DefaultStreamingAssetsPath("assets"));
    EXPECT_EQ(paths.StreamingAssetsPath(), std::filesystem::path("assets/StreamingAssets"));
    EXPECT_EQ(paths.PersistentDataPath(), std::filesystem::path("/tmp/data"));
}

}  // namespace
}  // namespace Tovak::Engine

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    Files::WriteAllText(file, "first, and longer");
    Files::WriteAllText(file, "second");
    EXPECT_EQ(Files::ReadAllText(file), "second");
    const std::vector<std::uint8_t> bytes = {0, 1, 0xFF, '\n', 0};
    Files::WriteAllBytes(file, bytes);
    EXPECT_EQ(Files::ReadAllBytes(file), bytes);
    EXPECT_EQ(Files::ListFiles(folder.Path()), std::vector<std::filesystem::path>{file});
    EXPECT_FALSE(Files::FileExists(Files::TemporaryPathOf(file)));

    // Failures name the file; a write that fails leaves neither the file nor its temporary one.
    EXPECT_THAT([&] { Files::ReadAllText(folder / "missing"); },
                ::testing::ThrowsMessage<IoException>(HasSubstr("missing")));
    const std::filesystem::path nowhere = folder / "no-folder" / "file";
    EXPECT_THAT([&] { Files::WriteAllText(nowhere, "x"); },
                ::testing::ThrowsMessage<IoException>(HasSubstr("no-folder/file.tmp")));
    EXPECT_FALSE(Files::DirectoryExists(folder / "no-folder"));
    Files::CreateDirectory(folder / "a" / "b");
    Files::CreateDirectory(folder / "a" / "b");
    EXPECT_TRUE(Files::DirectoryExists(folder / "a" / "b"));
}

TEST(FilesTests, TheFilesDirectlyInAFolderAreListedAndDeletedWithoutItsSubfolders) {
    TempDirectory folder;
    const std::filesystem::path storage = folder / "storage";
    Files::CreateDirectory(storage / "images");
    for (const char* name : {"b", "a", "images/avatar"}) {
        Files::WriteAllText(storage / name, name);
    }
    std::filesystem::create_symlink(storage / "a", storage / "link");
    EXPECT_EQ(Files::ListFiles(storage), (std::vector<std::filesystem::path>{storage / "a", storage / "b"}));

    Files::DeleteFilesIn(storage);
    EXPECT_TRUE(Files::ListFiles(storage).empty());
    EXPECT_TRUE(Files::FileExists(storage / "images" / "avatar"));
    EXPECT_TRUE(Files::ListFiles(folder / "nowhere").empty());
    Files::DeleteFile(storage / "a");
}

TEST(FilesTests, ANameFromOutsideStaysInsideItsDirectory) {
    const std::filesystem::path storage = "/data/storage";
    const std::vector<std::pair<const char*, const char*>> inside = {
        {"ClientRoundData", "/data/storage/ClientRoundData"},
        {"images/1f3a", "/data/storage/images/1f3a"},
        {"./a/./b", "/data/storage/a/b"},
        {"a..b", "/data/storage/a..b"},
    };
    for (const auto& [name, path] : inside) {
        EXPECT_EQ(PathInside(storage, name), std::filesystem::path(path)) << name;
    }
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
    const std::vector<Case> cases = {
        {"/xdg/data", "/home/player", "/xdg/data/vandrel"},
        {nullptr, "/home/player", "/home/player/.local/share/vandrel"},
        {"", "/home/player", "/home/player/.local/share/vandrel"},
        {"relative/data", "/home/player", "/home/player/.local/share/vandrel"},
        {nullptr, nullptr, "./.local/share/vandrel"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataPaths::PersistentDataPathFor(c.xdgDataHome, c.home, "vandrel"),
                  std::filesystem::path(c.expected))
            << c.expected;
    }
    EXPECT_EQ(DataPaths::DefaultPersistentDataPath().filename(), "vandrel");
    const DataPaths paths("/tmp/data", DataPaths::DefaultStreamingAssetsPath("assets"));
    EXPECT_EQ(paths.StreamingAssetsPath(), std::filesystem::path("assets/StreamingAssets"));
    EXPECT_EQ(paths.PersistentDataPath(), std::filesystem::path("/tmp/data"));
}

}  // namespace
}  // namespace Tovak::Engine

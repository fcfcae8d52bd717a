/*
 * Takes a FileDescriptor through its life on a real file: writing, closing by hand, closing by
 * scope, and holding the result of a failed open.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/FileDescriptor.h"
#include "platform/core/testing/TempDirectory.h"

namespace Tovak::Core {
namespace {

// Reads through stream buffer iterators, which skip no white space, so the text compares byte for
// byte. A file that can't be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(FileDescriptorTests, WritesEverythingClosesOnceAndReportsErrors) {
    const TempDirectory folder;
    const auto file = folder / "data";
    const std::string text(300'000, 'x');
    {
        FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        ASSERT_GE(fd.Get(), 0);
        // WriteAll returns 0 or an errno value, not a count of bytes.
        EXPECT_EQ(fd.WriteAll(text.data(), text.size()), 0);
        EXPECT_EQ(fd.WriteAll("end", 3), 0);
        EXPECT_EQ(fd.Close(), 0);
        EXPECT_EQ(fd.Get(), -1);
        EXPECT_EQ(fd.Close(), EBADF) << "closed already";
    }
    EXPECT_EQ(ReadFile(file), text + "end");

    // Gone out of scope, the descriptor is closed: the same number is free for the next open.
    int number = -1;
    {
        FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        number = fd.Get();
        ASSERT_GE(number, 0);
        EXPECT_EQ(fd.WriteAll("no", 2), EBADF) << "opened for reading";
        EXPECT_EQ(errno, EBADF);
    }
    // Nothing may open a descriptor between the end of the block and this check, or the freed
    // number could be in use again.
    EXPECT_EQ(::fcntl(number, F_GETFD), -1);

    FileDescriptor failed(::open((folder / "missing" / "file").c_str(), O_RDONLY | O_CLOEXEC));
    EXPECT_LT(failed.Get(), 0);
}

}  // namespace
}  // namespace Tovak::Core

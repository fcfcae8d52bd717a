/*
 * Checks the facts a device reports, the parsing and classifying functions behind them, and the
 * identifier that is kept in a file from one run to the next. DeviceFixture stands for one run of
 * the program: building a second one on the same path shows what a later run would read. Tests
 * that depend on the surroundings control them through scoped environment variables, temporary
 * folders and captured console output. Functions that take plain values are checked with tables of
 * cases.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/device/DeviceIdFile.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {
namespace {

using Core::ConsoleCapture;
using Core::ConsoleLevel;
using Core::ScopedEnvironment;
using Core::TempDirectory;
using Core::TestDriver;

// A world on a test driver, and a device on it.
struct DeviceFixture {
    // Both arguments are taken by value, so later changes to a caller's facts do not reach the
    // device. The default empty path means there is no file for the identifier.
    explicit DeviceFixture(std::filesystem::path idFile = {}, DeviceFacts facts = {})
        : world(driver.Loop()), device(world, std::move(idFile), std::move(facts)) {}
    // The order of these members matters: the world is built on the driver's loop and the device
    // on the world, and they are destroyed in reverse, so none outlives what it uses.
    TestDriver driver;
    World world;
    Device device;
};

// Returns the first line without its newline, so a file can be compared with an identifier whether
// or not it ends in one. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
}

TEST(DeviceTests, FactsSetByATestReadBack) {
    DeviceFacts facts;
    facts.deviceModel = "Pixel 7";
    facts.operatingSystem = "Android OS 14 / API-34";
    facts.systemMemorySize = 7684;
    facts.cultureName = "pt-BR";
    facts.dpi = 420;
    facts.internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
    facts.notificationsEnabled = false;
    DeviceFixture fixture({}, facts);
    Device& device = fixture.device;
    device.SetDeviceUniqueIdentifier("abc123");
    fixture.world.SetScreenSize(1080, 2340);

    EXPECT_EQ(device.Facts(), facts);
    EXPECT_EQ(device.DeviceModel(), "Pixel 7");
    EXPECT_EQ(device.DeviceUniqueIdentifier(), "abc123");
    EXPECT_EQ(device.OperatingSystem(), "Android OS 14 / API-34");
    EXPECT_EQ(device.SystemMemorySize(), 7684);
    EXPECT_EQ(device.CultureName(), "pt-BR");
    EXPECT_EQ(device.Dpi(), 420);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(device.AreNotificationsEnabled());
    EXPECT_EQ(device.ScreenWidth(), 1080);
    EXPECT_EQ(device.ScreenHeight(), 2340);
    EXPECT_EQ(device.AspectRatio(), AspectRatio::Ratio19X9);

    // The screen follows the world's, the rest follows what is set.
    fixture.world.SetScreenSize(1920, 1080);
    device.SetDpi(160);
    device.SetInternetReachability(NetworkReachability::NotReachable);
    // Only the local copy changes here. The device keeps answering with its own values until
    // SetFacts hands the new ones over, which also replaces the reachability set just above.
    facts.deviceModel = "Galaxy Tab";
    facts.notificationsEnabled = true;
    facts.internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_EQ(device.AspectRatio(), AspectRatio::RatioLandscape);
    EXPECT_EQ(device.Dpi(), 160);
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::NotReachable);
    device.SetFacts(facts);
    EXPECT_EQ(device.DeviceModel(), "Galaxy Tab");
    EXPECT_TRUE(device.AreNotificationsEnabled());
    EXPECT_EQ(device.InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Unset, the reachability is the machine's again.
    device.SetInternetReachability(std::nullopt);
    // The expected value is worked out from this machine's interfaces, so the check does not
    // depend on the machine having a network.
    EXPECT_EQ(device.InternetReachability(), DesktopReachability(ReadInterfaceAddresses()));
}

TEST(DeviceTests, TheScreensShapeClassComesFromHeightOverWidth) {
    struct Case {
        int width, height;
        AspectRatio expected;
    };
    // The upper bound of each class belongs to it: height / width up to 1.55 is Ratio4X3, up to
    // 1.70 Ratio16X10, up to 1.95 Ratio16X9, up to 2.06 Ratio18X9, and above that Ratio19X9. So
    // 1000 x 1550 and 1000 x 1551 fall on different sides. A square counts as Ratio4X3, and one
    // pixel more in width makes it landscape.
    const std::vector<Case> cases = {
        {1080, 1920, AspectRatio::Ratio16X9},      {1080, 2220, AspectRatio::Ratio18X9},
        {1080, 2340, AspectRatio::Ratio19X9},      {1200, 1920, AspectRatio::Ratio16X10},
        {1536, 2048, AspectRatio::Ratio4X3},       {1000, 1500, AspectRatio::Ratio4X3},
        {1920, 1080, AspectRatio::RatioLandscape}, {1001, 1000, AspectRatio::RatioLandscape},
        {1000, 1000, AspectRatio::Ratio4X3},       {1000, 1550, AspectRatio::Ratio4X3},
        {1000, 1551, AspectRatio::Ratio16X10},     {1000, 1700, AspectRatio::Ratio16X10},
        {1000, 1701, AspectRatio::Ratio16X9},      {1000, 1950, AspectRatio::Ratio16X9},
        {1000, 1951, AspectRatio::Ratio18X9},      {1000, 2060, AspectRatio::Ratio18X9},
        {1000, 2061, AspectRatio::Ratio19X9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DetectAspectRatio(c.width, c.height), c.expected) << c.width << " x " << c.height;
    }
    // A zero or negative side has no shape, so it throws instead of falling into a class.
    EXPECT_THROW(DetectAspectRatio(0, 1920), std::invalid_argument);
    EXPECT_THROW(DetectAspectRatio(1080, -1), std::invalid_argument);
}

TEST(DeviceTests, CultureNamesComeFromPosixLocales) {
    struct Case {
        const char* locale;
        std::optional<std::string> expected;
    };
    // A name is a language of two or three letters, optionally followed by an underscore and a
    // region of two letters or three digits. Case is normalised and whatever follows a dot or an
    // at sign is dropped, so EN_us gives en-US. An empty string is a valid answer for C, POSIX and
    // an unset locale; nullopt means the text was not understood.
    const std::vector<Case> cases = {
        {"en_US.UTF-8", "en-US"},
        {"en_GB", "en-GB"},
        {"fr", "fr"},
        {"de_DE@euro", "de-DE"},
        {"es_419.UTF-8", "es-419"},
        {"EN_us", "en-US"},
        {"fil_PH", "fil-PH"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"english", std::nullopt},
        {"e_US", std::nullopt},
        {"en_USA", std::nullopt},
        {"en-US", std::nullopt},
        {"en_", std::nullopt},
        {"en_1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CultureNameFromLocale(c.locale), c.expected) << c.locale;
    }
}

TEST(DeviceTests, TheMachinesFactsAreFilledIn) {
    // LC_ALL takes precedence over LANG, so it is emptied first; a value from the surrounding
    // shell would otherwise hide the one set below.
    ScopedEnvironment all("LC_ALL", "");
    ScopedEnvironment lang("LANG", "de_DE.UTF-8");
    const DeviceFacts facts = DeviceFacts::ReadFromMachine();
    EXPECT_FALSE(facts.deviceModel.empty());
    EXPECT_TRUE(facts.operatingSystem.starts_with("Linux ")) << facts.operatingSystem;
    EXPECT_GT(facts.systemMemorySize, 0);
    EXPECT_EQ(facts.cultureName, "de-DE");
    EXPECT_EQ(facts.dpi, 96);
    EXPECT_TRUE(facts.notificationsEnabled);
    // The reachability stays unset in the facts because it can change during a run; an unset value
    // makes the device ask the machine each time.
    EXPECT_FALSE(facts.internetReachability) << "read live";

    {
        // The inner scope ends before the next case, so fr_CA does not hide the LANG set there.
        ScopedEnvironment overriding("LC_ALL", "fr_CA");
        EXPECT_EQ(DeviceFacts::ReadFromMachine().cultureName, "fr-CA");
    }
    ScopedEnvironment odd("LANG", "Deutsch");
    ConsoleCapture console;
    // An unknown locale falls back to the empty culture name and leaves a warning, so start-up
    // goes on.
    EXPECT_EQ(DeviceFacts::ReadFromMachine().cultureName, "");
    EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "\"Deutsch\" names no language"));
}

TEST(DeviceTests, TheDesktopReachesTheInternetThroughAnInterfaceThatIsUp) {
    using R = NetworkReachability;
    // The flags say, in order, whether the interface is up, whether it is the loopback and whether
    // it has an IP address. One entry must be up, not the loopback and have an address for the
    // desktop to count as connected; no entry here but ethernet meets all three.
    const InterfaceAddress loopback{true, true, true};
    const InterfaceAddress ethernet{true, false, true};
    const InterfaceAddress unplugged{false, false, true};
    const InterfaceAddress linkOnly{true, false, false};
    struct Case {
        const char* name;
        std::vector<InterfaceAddress> addresses;
        R expected;
    };
    const std::vector<Case> cases = {
        {"no interfaces", {}, R::NotReachable},
        {"only the loopback", {loopback}, R::NotReachable},
        {"a cable unplugged", {loopback, unplugged}, R::NotReachable},
        {"an interface with no IP address", {loopback, linkOnly}, R::NotReachable},
        {"an interface up", {loopback, unplugged, ethernet}, R::ReachableViaLocalAreaNetwork},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopReachability(c.addresses), c.expected) << c.name;
    }
    EXPECT_EQ(NetworkReachabilityName(R::NotReachable), "NotReachable");
    EXPECT_EQ(NetworkReachabilityName(R::ReachableViaCarrierDataNetwork), "ReachableViaCarrierDataNetwork");
    EXPECT_EQ(NetworkReachabilityName(R::ReachableViaLocalAreaNetwork), "ReachableViaLocalAreaNetwork");
}

TEST(DeviceTests, TheUniqueIdIsMadeOnceAndKeptInItsFile) {
    TempDirectory folder;
    const auto file = folder.Path() / "device_id";

    std::string first;
    {
        // The inner scope ends this first run before the next one opens the same file.
        DeviceFixture fixture(file);
        first = fixture.device.DeviceUniqueIdentifier();
        EXPECT_TRUE(IsDeviceId(first)) << first;
        EXPECT_EQ(ReadFile(file), first);
    }
    // The next run reads it back; another install makes its own.
    EXPECT_EQ(DeviceFixture(file).device.DeviceUniqueIdentifier(), first);
    EXPECT_NE(DeviceFixture(folder.Path() / "other").device.DeviceUniqueIdentifier(), first);

    // The same id written with CRLF or in capitals, as an editor might leave it.
    std::string upper = first;
    // The lambda takes an unsigned char because std::toupper is undefined for negative values
    // other than EOF.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    for (const std::string& text : {first + "\r\n", upper + "\n", upper}) {
        // Binary mode writes the bytes as given, and truncation removes the text of the round
        // before. Each form must read back as the identifier first made, in its own case and
        // without line ends.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        EXPECT_EQ(DeviceFixture(file).device.DeviceUniqueIdentifier(), first) << text;
    }

    // A damaged file is moved aside and gets a new id; the warning says what was wrong.
    struct Damage {
        const char* name;
        std::function<void()> make;
        const char* fault;
    };
    // The FIFO and the directory show that the type is looked at before reading, since a plain
    // open of a FIFO for reading waits for a writer. The 5000 letters are all hexadecimal digits,
    // so only the length is at fault. The braces in the empty case create the file through a
    // temporary; with parentheses the statement would declare a variable named file.
    const std::vector<Damage> damages = {
        {"another form", [&] { std::ofstream(file) << "not an id\n"; },
         "does not hold 32 hexadecimal digits"},
        {"empty", [&] { std::ofstream{file}; }, "is empty"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a directory", [&] { std::filesystem::create_directory(file); }, "not a regular file"},
        {"too long", [&] { std::ofstream(file) << std::string(5000, 'a'); }, "is longer than"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Both paths are cleared, so each round starts without the replacement and the moved file
        // of the round before.
        std::filesystem::remove_all(file);
        std::filesystem::remove_all(folder.Path() / "device_id.damaged");
        damage.make();
        // Noted before the device touches the path, to prove at the end that the very kind of
        // entry found was moved aside, not deleted or copied as a plain file.
        const auto type = std::filesystem::symlink_status(file).type();
        // The capture must stand before the fixture, so that a warning is caught whether it comes
        // while the device is built or at the first question.
        ConsoleCapture console;
        DeviceFixture fixture(file);
        const std::string replaced = fixture.device.DeviceUniqueIdentifier();
        EXPECT_TRUE(IsDeviceId(replaced));
        EXPECT_NE(replaced, first);
        EXPECT_EQ(ReadFile(file), replaced);
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, damage.fault));
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "moved to"));
        EXPECT_EQ(std::filesystem::symlink_status(folder.Path() / "device_id.damaged").type(), type);
    }
}

TEST(DeviceTests, AnIdThatCannotBeKeptStillLastsTheRun) {
    TempDirectory folder;
    struct Case {
        const char* name;
        std::filesystem::path file;
        std::string logged;
        ConsoleLevel level;
    };
    const std::vector<Case> cases = {
        {"no file", {}, "no file to be kept in", ConsoleLevel::Warning},
        {"a folder that is not there", folder.Path() / "missing" / "device_id", "cannot be kept",
         ConsoleLevel::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConsoleCapture console;
        DeviceFixture fixture(c.file);
        const std::string id = fixture.device.DeviceUniqueIdentifier();
        EXPECT_TRUE(IsDeviceId(id));
        // The second question must return the identifier already made, and the count of one below
        // shows that the problem is logged once, not at each call.
        EXPECT_EQ(fixture.device.DeviceUniqueIdentifier(), id);
        EXPECT_EQ(console.Count(c.level), 1u);
        EXPECT_TRUE(console.Contains(c.level, c.logged));
    }
    // Two fresh identifiers must differ, or separate installs could share one.
    EXPECT_NE(NewDeviceId(), NewDeviceId());
}

}  // namespace
}  // namespace Tovak::Engine

/*
 * Checks conversion between UTC and wall time for zones from several sources: fixed offsets, POSIX
 * rule strings, binary zone files and values of the TZ variable. ExpectInstants runs a list of
 * instants against a zone, and one list for Central Europe is reused for a rule, a built file and
 * the installed database, so that all of them have to agree. Zone files are assembled in memory,
 * then parsed directly or written to a temporary folder that TZDIR points to. The local zone is
 * shared state, so a test that changes it also puts it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeZone.h"
#include "platform/core/ZoneInfoFile.h"
#include "platform/core/testing/ScopedEnvironment.h"
#include "platform/core/testing/TempDirectory.h"

namespace Tovak::Core {
namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Local);
}

TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours);
}

// Instants checked against a zone: the offset and daylight flag in force, and the wall time there.
// A wall time in the hour that a change back to standard time repeats reads back as standard time,
// an hour later.
struct InstantRow {
    DateTime utc;
    double offsetHours;
    bool daylight;
    bool repeatedWallTime = false;
};

// Checks each instant in both directions, so a row covers the offset lookup from UTC and the
// harder one from wall time, where an hour can be missing or occur twice.
void ExpectInstants(const TimeZone& zone, const std::vector<InstantRow>& rows) {
    for (const InstantRow& row : rows) {
        SCOPED_TRACE(row.utc.ToIsoString());
        EXPECT_EQ(zone.GetUtcOffset(row.utc), Hours(row.offsetHours));
        EXPECT_EQ(zone.IsDaylightSavingTime(row.utc), row.daylight);
        const DateTime local = zone.ConvertFromUtc(row.utc);
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // A local and a UTC value compare equal here, so the comparison covers the time only; that
        // is why the kind has a check of its own.
        EXPECT_EQ(local, row.utc + Hours(row.offsetHours));
        // For example, 00:59:59 UTC on 2024-10-27 is 02:59:59 at +2. That wall time occurs twice
        // and is read at the standard offset of +1, which gives 01:59:59 UTC, an hour after the
        // start.
        EXPECT_EQ(zone.ConvertToUtc(local), row.repeatedWallTime ? row.utc + Hours(1) : row.utc);
    }
}

// The rules that Central Europe uses, through their last changes of 2024.
const std::vector<InstantRow> CentralEurope2024 = {
    {Utc(2024, 1, 15, 12), 1, false},
    {Utc(2024, 3, 31, 0, 59, 59), 1, false},
    {Utc(2024, 3, 31, 1), 2, true},
    {Utc(2024, 7, 1), 2, true},
    {Utc(2024, 10, 27, 0, 59, 59), 2, true, true},
    {Utc(2024, 10, 27, 1), 1, false},
};

TEST(TimeZoneTests, UtcPlusTwoShowsTheServerTimeAsLocalTime) {
    ScopedLocalTimeZone zone(TimeZone::FixedOffset(Hours(2)));
    const DateTime local = DateTime::ParseIso("2024-05-01T13:45:12.345Z").ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, Local(2024, 5, 1, 15, 45, 12, 345));
    EXPECT_EQ(local.Hour(), 15);
    EXPECT_EQ(local.Millisecond(), 345);
    // A local date stays as it is; a UTC one converted twice does not shift twice.
    EXPECT_EQ(local.ToLocalTime(), local);
    // The second call must leave a UTC value alone; shifting again would give 11:45.
    EXPECT_EQ(local.ToUniversalTime().ToUniversalTime(), Utc(2024, 5, 1, 13, 45, 12, 345));
}

TEST(TimeZoneTests, LocalNowComesFromTheClockAndTheZone) {
    // The clock stands still until Advance, so the expected times can be exact.
    ManualClock clock(Utc(2024, 5, 1, 13, 45, 12, 345));
    ScopedLocalTimeZone zone(TimeZone::FixedOffset(Hours(2)));
    EXPECT_EQ(LocalNow(clock), Local(2024, 5, 1, 15, 45, 12, 345));
    // A zone passed as an argument takes precedence over the local zone set above.
    EXPECT_EQ(LocalNow(clock, TimeZone::FixedOffset(Hours(-5))), Local(2024, 5, 1, 8, 45, 12, 345));
    // Ten hours after 15:45 is 01:45, so the date has to move on as well.
    clock.Advance(Hours(10));
    EXPECT_EQ(LocalNow(clock), Local(2024, 5, 2, 1, 45, 12, 345));
}

TEST(TimeZoneTests, LocalZoneCanBeSetAndRestored) {
    // Remembered by name, since it depends on the machine that runs the test.
    const std::string system = TimeZone::System().Id();
    EXPECT_EQ(TimeZone::Local().Id(), system);
    {
        ScopedLocalTimeZone outer(TimeZone::FixedOffset(Hours(2)));
        {
            // Scopes nest: leaving the inner one brings back the zone of the outer, not that of
            // the system.
            ScopedLocalTimeZone inner(TimeZone::FixedOffset(Hours(-3)));
            EXPECT_EQ(TimeZone::Local().Id(), "UTC-03:00");
        }
        EXPECT_EQ(TimeZone::Local().Id(), "UTC+02:00");
    }
    EXPECT_EQ(TimeZone::Local().Id(), system);
    // No scope undoes this call, so without the ResetLocal below the zone would stay in force for
    // later tests.
    TimeZone::SetLocal(TimeZone::Utc());
    EXPECT_EQ(TimeZone::Local().Id(), "UTC");
    TimeZone::ResetLocal();
    EXPECT_EQ(TimeZone::Local().Id(), system);
}

TEST(TimeZoneTests, FixedOffsetsConvertAndAreNamed) {
    struct Row {
        TimeSpan offset;
        const char* name;
        DateTime local;  // of 2024-05-01T13:45:12.345Z
    };
    // The offsets of 14 hours move the date forwards and backwards, and are the largest used here.
    // An offset of zero is named "UTC+00:00", unlike the zone from TimeZone::Utc, whose id is
    // "UTC".
    const std::vector<Row> rows = {
        {Hours(2), "UTC+02:00", Local(2024, 5, 1, 15, 45, 12, 345)},
        {Hours(-3.5), "UTC-03:30", Local(2024, 5, 1, 10, 15, 12, 345)},
        {Hours(14), "UTC+14:00", Local(2024, 5, 2, 3, 45, 12, 345)},
        {Hours(-14), "UTC-14:00", Local(2024, 4, 30, 23, 45, 12, 345)},
        {TimeSpan::Zero(), "UTC+00:00", Local(2024, 5, 1, 13, 45, 12, 345)},
    };
    const DateTime utc = Utc(2024, 5, 1, 13, 45, 12, 345);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TimeZone zone = TimeZone::FixedOffset(row.offset);
        EXPECT_EQ(zone.Id(), row.name);
        EXPECT_EQ(zone.StandardName(), row.name);
        EXPECT_EQ(zone.DaylightName(), row.name);
        EXPECT_EQ(zone.DisplayName(), std::string("(") + row.name + ")");
        EXPECT_EQ(zone.BaseUtcOffset(), row.offset);
        EXPECT_FALSE(zone.SupportsDaylightSavingTime());
        EXPECT_EQ(zone.ConvertFromUtc(utc), row.local);
        EXPECT_EQ(zone.ConvertToUtc(row.local), utc);
        EXPECT_EQ(zone.ConvertToUtc(row.local).Kind(), DateTimeKind::Utc);
        // The offset can also be asked for with a wall time, not just with a UTC instant.
        EXPECT_EQ(zone.GetUtcOffset(row.local), row.offset);
    }
    // More than 14 hours is refused, and so is an offset with a fraction of a second.
    EXPECT_THROW(TimeZone::FixedOffset(Hours(14.5)), std::invalid_argument);
    EXPECT_THROW(TimeZone::FixedOffset(TimeSpan::FromMilliseconds(1500)), std::invalid_argument);

    const TimeZone custom = TimeZone::CreateCustom("Test/Two", Hours(2), "(UTC+02:00) Test", "Test Time");
    EXPECT_EQ(custom.DisplayName(), "(UTC+02:00) Test");
    EXPECT_EQ(custom.StandardName(), "Test Time");
    // A zone constructed without arguments is UTC.
    EXPECT_EQ(TimeZone().DisplayName(), "(UTC) Coordinated Universal Time");
    EXPECT_EQ(TimeZone::Utc().StandardName(), "Coordinated Universal Time");
}

TEST(TimeZoneTests, ConversionsClampAtTheEndsOfTheRange) {
    const TimeZone east = TimeZone::FixedOffset(Hours(2));
    const TimeZone west = TimeZone::FixedOffset(Hours(-5));
    const DateTime min = DateTime::MinValue();
    const DateTime max = DateTime::MaxValue();
    struct Row {
        const char* name;
        DateTime result;
        DateTime expected;
    };
    // A conversion that would leave the range of DateTime stops at its end, while one that moves
    // inwards shifts as usual: the smallest value can go 2 hours east but not 5 hours west.
    const std::vector<Row> rows = {
        {"max to local east", east.ConvertFromUtc(max), max},
        {"min to local west", west.ConvertFromUtc(min), min},
        {"min to local east", east.ConvertFromUtc(min), min + Hours(2)},
        {"min from local east", east.ConvertToUtc(min), min},
        {"max from local west", west.ConvertToUtc(max), max},
        {"max from local east", east.ConvertToUtc(max), max - Hours(2)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result.Ticks(), row.expected.Ticks());
    }
    // The same through a zone with daylight time, whose rules are evaluated just outside the range.
    const TimeZone sydney = TimeZone::FromPosixRule("AEST-10AEDT,M10.1.0,M4.1.0/3");
    EXPECT_EQ(sydney.ConvertFromUtc(max), max);
    EXPECT_EQ(sydney.ConvertToUtc(min), min);
    // The range starts in January, which is summer in the south, so the offset is 11 hours and not
    // 10.
    EXPECT_EQ(sydney.ConvertFromUtc(min), min + Hours(11));
}

TEST(TimeZoneTests, PosixRulesFollowDaylightTime) {
    // POSIX counts offsets westwards, so "CET-1" is an hour ahead of UTC. "M3.5.0" is the last
    // Sunday of March, at 02:00 when no time is given, and "/3" sets 03:00 for October. Each time
    // is on the clock in force before the change: 02:00 at +1 and 03:00 at +2 are both 01:00 UTC,
    // the instant at which the rows switch.
    const TimeZone berlin = TimeZone::FromPosixRule("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(berlin.StandardName(), "CET");
    EXPECT_EQ(berlin.DaylightName(), "CEST");
    EXPECT_EQ(berlin.BaseUtcOffset(), Hours(1));
    EXPECT_TRUE(berlin.SupportsDaylightSavingTime());
    EXPECT_EQ(berlin.DisplayName(), "(UTC+01:00) CET-1CEST,M3.5.0,M10.5.0/3");
    ExpectInstants(berlin, CentralEurope2024);

    // Southern hemisphere: daylight time spans the new year.
    ExpectInstants(TimeZone::FromPosixRule("AEST-10AEDT,M10.1.0,M4.1.0/3"),
                   {
                       {Utc(2024, 1, 15), 11, true},
                       {Utc(2024, 7, 1), 10, false},
                       {Utc(2024, 4, 6, 15, 59, 59), 11, true, true},
                       {Utc(2024, 4, 6, 16), 10, false},
                       {Utc(2024, 10, 5, 16), 11, true},
                       {Utc(2024, 12, 31, 23), 11, true},
                   });
    // Daylight time without dates follows the US rules; 02:00 EST is 07:00 UTC.
    ExpectInstants(TimeZone::FromPosixRule("EST5EDT"), {
                                                           {Utc(2024, 3, 10, 6, 59, 59), -5, false},
                                                           {Utc(2024, 3, 10, 7), -4, true},
                                                           {Utc(2024, 11, 3, 5, 59, 59), -4, true, true},
                                                           {Utc(2024, 11, 3, 6), -5, false},
                                                       });
    // Day-of-year forms: "59" counts from 0 with the leap day, February 29th in 2024; "J60" skips it
    // and is March 1st in every year.
    ExpectInstants(TimeZone::FromPosixRule("AAA0BBB,59/0,J60/0"), {
                                                                      {Utc(2024, 2, 28, 23), 0, false},
                                                                      {Utc(2024, 2, 29, 12), 1, true},
                                                                      {Utc(2024, 3, 1), 0, false},
                                                                  });
    // Angle brackets allow digits and signs in a name. The offset still counts westwards, so -3:30
    // means three and a half hours ahead.
    const TimeZone quoted = TimeZone::FromPosixRule("<+0330>-3:30");
    EXPECT_EQ(quoted.StandardName(), "+0330");
    EXPECT_EQ(quoted.BaseUtcOffset(), Hours(3.5));

    // Each string breaks one part of the grammar: a name of fewer than three letters, a missing
    // offset or second date, or a number out of range such as month 13, week 6, hour 25, minute 60
    // or day J0.
    for (const char* bad : {"", "C1", "CET", "CET-1CEST,M3.5.0", "CET-1CEST,M13.5.0,M10.5.0", "CET-25",
                            "CET-1CEST,", "CET-1CEST,M3.5.0,M10.5.0/200", "CET-1CEST,M3.6.0,M10.5.0",
                            "CET-1CEST,J0,J365", "<AB>1", "CET-1:60"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TimeZone::FromPosixRule(bad), std::invalid_argument);
    }
}

TEST(TimeZoneTests, SkippedAndRepeatedWallTimes) {
    const TimeZone berlin = TimeZone::FromPosixRule("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Row {
        const char* name;
        DateTime local;
        DateTime utc;
        bool daylight;
    };
    // On 2024-03-31 the clock jumps from 02:00 to 03:00, so 02:30 does not exist and is read at
    // +1, giving 01:30 UTC. On 2024-10-27 the hour from 02:00 to 03:00 occurs twice, so 01:59 is
    // still unambiguous.
    const std::vector<Row> rows = {
        {"skipped in spring: the offset from before", Local(2024, 3, 31, 2, 30), Utc(2024, 3, 31, 1, 30),
         false},
        {"repeated in autumn: standard time", Local(2024, 10, 27, 2, 30), Utc(2024, 10, 27, 1, 30), false},
        {"just before the repeat", Local(2024, 10, 27, 1, 59), Utc(2024, 10, 26, 23, 59), true},
        {"summer", Local(2024, 7, 1, 12), Utc(2024, 7, 1, 10), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(berlin.ConvertToUtc(row.local), row.utc);
        EXPECT_EQ(berlin.IsDaylightSavingTime(row.local), row.daylight);
    }
    // A skipped wall time comes back after the gap.
    EXPECT_EQ(berlin.ConvertFromUtc(berlin.ConvertToUtc(Local(2024, 3, 31, 2, 30))),
              Local(2024, 3, 31, 3, 30));
}

// Writes the lowest bytes of the value, the highest of them first: 3600 in four bytes is 00 00 0E
// 10. The cast to unsigned keeps the two's complement bits of a negative time, so its sign
// survives in eight bytes.
std::string BigEndian(std::int64_t value, int size) {
    std::string out;
    for (int i = size - 1; i >= 0; --i) {
        out += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
    }
    return out;
}

// One kind of local time in a zone file. The offset is in seconds east of UTC, and the
// abbreviation is a position in the block of names: 4 finds "AAA" in "LMT", "AAA", "AAS", as each
// name ends with a zero byte.
struct TzifType {
    std::int32_t offset;
    bool daylight;
    std::uint8_t abbreviation;
};

// A version 2 zone file with a minimal version 1 block.
std::string BuildTzif(const std::vector<std::int64_t>& times, const std::vector<std::uint8_t>& indexes,
                      const std::vector<TzifType>& types, const std::string& chars,
                      const std::string& footer) {
    // A header takes 44 bytes: 5 for the magic and version, 15 reserved and six counts of 4 bytes.
    // The first three counts cover the UT and standard time indicators and the leap seconds; they
    // are zero, so those arrays are absent from the data.
    const auto header = [](std::size_t timeCount, std::size_t typeCount, std::size_t charCount) {
        return std::string("TZif2") + std::string(15, '\0') + BigEndian(0, 4) + BigEndian(0, 4) +
               BigEndian(0, 4) + BigEndian(static_cast<std::int64_t>(timeCount), 4) +
               BigEndian(static_cast<std::int64_t>(typeCount), 4) +
               BigEndian(static_cast<std::int64_t>(charCount), 4);
    };
    // The first block announces one type and one character, so exactly seven zero bytes follow:
    // six for the type and one for the name. A reader has to skip that many to find the second
    // header.
    std::string out = header(0, 1, 1) + BigEndian(0, 4) + std::string(3, '\0');
    // From here the times take eight bytes each, which dates before 1901 need. The arrays must
    // follow in the order times, type indexes, types, names.
    out += header(times.size(), types.size(), chars.size());
    for (std::int64_t time : times) {
        out += BigEndian(time, 8);
    }
    for (std::uint8_t index : indexes) {
        out += static_cast<char>(index);
    }
    for (const TzifType& type : types) {
        out += BigEndian(type.offset, 4) + static_cast<char>(type.daylight) +
               static_cast<char>(type.abbreviation);
    }
    // The rule for times after the table stands between two newlines; with no rule, the newlines
    // remain.
    return out + chars + "\n" + footer + "\n";
}

// Local mean time until 1900, then standard time, one year of daylight time from 2001-09-09, and the
// Central European rules after the table.
std::string TestZoneFile() {
    // Each time switches to the type at the same place in the second list. 1,000,000,000 is
    // 2001-09-09 01:46:40 UTC, where type 2 begins, and 1,100,000,000 is 2004-11-09 11:33:20 UTC,
    // where type 1 returns. The names get an explicit length of 12 because the string would
    // otherwise end at the first zero byte.
    return BuildTzif({-2'208'988'800, 1'000'000'000, 1'100'000'000}, {1, 2, 1},
                     {{3208, false, 0}, {3600, false, 4}, {7200, true, 8}},
                     std::string("LMT\0AAA\0AAS\0", 12), "AAA-1AAS,M3.5.0,M10.5.0/3");
}

TEST(TimeZoneTests, ZoneFilesGiveTheirTableThenTheirRule) {
    const TempDirectory folder;
    const std::filesystem::path& dir = folder.Path();
    std::filesystem::create_directories(dir / "Test");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the lookup reads it.
    std::ofstream(dir / "Test" / "Zone", std::ios::binary) << TestZoneFile();
    // Points the lookup at the folder for the length of this test.
    const ScopedEnvironment zoneDirectory("TZDIR", dir.string());

    const TimeZone zone = TimeZone::FindSystemTimeZoneById("Test/Zone");
    EXPECT_EQ(zone.Id(), "Test/Zone");
    EXPECT_EQ(zone.DisplayName(), "(UTC+01:00) Test/Zone");
    EXPECT_EQ(zone.StandardName(), "AAA");
    EXPECT_EQ(zone.DaylightName(), "AAS");
    // Before the first change in the table its first type holds, here 3208 seconds, however far
    // back the date lies.
    EXPECT_EQ(zone.GetUtcOffset(Utc(1850, 1, 1)), TimeSpan::FromSeconds(3208));
    EXPECT_EQ(zone.GetUtcOffset(DateTime::MinValue().WithKind(DateTimeKind::Utc)),
              TimeSpan::FromSeconds(3208));
    // The second and third rows are one second apart on either side of a change, so an instant
    // equal to the listed time already belongs to the new type.
    ExpectInstants(zone, {
                             {Utc(1999, 7, 1), 1, false},
                             {Utc(2001, 9, 9, 1, 46, 39), 1, false},
                             {Utc(2001, 9, 9, 1, 46, 40), 2, true},
                             {Utc(2002, 7, 1), 2, true},
                             {Utc(2004, 11, 9, 11, 33, 20), 1, false},
                         });
    // These dates lie after the last change in the table, so their offsets come from the rule in
    // the footer.
    ExpectInstants(zone, CentralEurope2024);
    // A leading colon is dropped from the value. With an absolute path outside the database, as
    // below, the whole path becomes the id.
    EXPECT_EQ(TimeZone::FromTzVariable(":Test/Zone").Id(), "Test/Zone");
    EXPECT_EQ(TimeZone::FromTzVariable((dir / "Test" / "Zone").c_str()).Id(),
              (dir / "Test" / "Zone").string());

    EXPECT_THROW(TimeZone::FindSystemTimeZoneById("Test/Missing"), std::runtime_error);
    // Malformed ids give a different exception from a zone that is merely missing. They are
    // refused by their form: "Test/../Test/Zone" would lead to a file that exists.
    for (const char* bad : {"../Test/Zone", "/etc/localtime", "Test/../Test/Zone", "", "Test//Zone",
                            "Test/Zone\n", "Test/./Zone", "Test/Zone/"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TimeZone::FindSystemTimeZoneById(bad), std::invalid_argument);
    }
}

TEST(TimeZoneTests, BrokenZoneFilesAreRefusedWithTheirName) {
    const std::string good = TestZoneFile();
    // Before the abbreviations stand three types of six bytes, and before them the three type indexes.
    std::string badIndex = good;
    // The file has types 0 to 2 only, so the first change now names one that does not exist.
    badIndex[good.find("LMT") - 3 * 6 - 3] = 7;
    // Searching with the newline in front finds the footer and not the "AAA" among the names.
    const std::size_t footer = good.rfind("\nAAA-1AAS");
    // Apart from the first and the last two, the rows are the good file with a single thing
    // changed.
    const std::vector<std::pair<const char*, std::string>> rows = {
        {"empty", ""},
        {"not TZif", "TZxx" + good.substr(4)},
        {"cut in the header", good.substr(0, 30)},
        {"cut in the data", good.substr(0, good.size() / 2)},
        {"without a footer", good.substr(0, footer)},
        {"footer not closed", good.substr(0, good.size() - 1)},
        {"footer not a rule", good.substr(0, footer) + "\nnot a rule\n"},
        {"transition names a missing type", badIndex},
        {"transitions out of order",
         BuildTzif({10, 5}, {0, 0}, {{0, false, 0}}, std::string("UTC\0", 4), "")},
        {"no types", BuildTzif({}, {}, {}, "", "")},
    };
    for (const auto& [name, bytes] : rows) {
        SCOPED_TRACE(name);
        try {
            ZoneInfoFile::Parse(bytes, "Test/Broken");
            // Reached only if the bytes were accepted. It records the failure without leaving the
            // loop, so the remaining rows still run.
            ADD_FAILURE() << "parsed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("Test/Broken"), std::string::npos) << error.what();
        }
    }
    // The same bytes unchanged are accepted, which ties the refusals above to the changes made.
    EXPECT_NO_THROW(ZoneInfoFile::Parse(good, "Test/Zone"));
}

TEST(TimeZoneTests, TheTzVariableNamesTheSystemZone) {
    EXPECT_EQ(TimeZone::FromTzVariable("").Id(), "UTC");
    EXPECT_EQ(TimeZone::FromTzVariable(":").Id(), "UTC");
    const TimeZone rule = TimeZone::FromTzVariable("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(rule.StandardName(), "CET");
    ExpectInstants(rule, CentralEurope2024);

    // A zone that can't be loaded does not stop the caller: the result is UTC, with a warning on
    // the console.
    for (const char* unreadable : {"Not/AZone", "../../etc/passwd", "/nonexistent/zone"}) {
        SCOPED_TRACE(unreadable);
        // Created anew for each value, so a warning left from an earlier one can't satisfy the
        // check.
        ConsoleCapture console;
        EXPECT_EQ(TimeZone::FromTzVariable(unreadable).Id(), "UTC");
        EXPECT_TRUE(console.Contains(ConsoleLevel::Warning, "time zone")) << unreadable;
    }
}

TEST(TimeZoneTests, TheTzDatabaseKnowsPastRules) {
    // The remaining checks read real data from the machine, so without it the test is skipped
    // instead of failing.
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) {
        GTEST_SKIP() << "the tz database is not installed";
    }
    ::unsetenv("TZDIR");
    const TimeZone berlin = TimeZone::FindSystemTimeZoneById("Europe/Berlin");
    EXPECT_EQ(berlin.DisplayName(), "(UTC+01:00) Europe/Berlin");
    EXPECT_EQ(berlin.StandardName(), "CET");
    EXPECT_EQ(berlin.DaylightName(), "CEST");
    ExpectInstants(berlin, CentralEurope2024);
    // Until 1995 summer time ended in September; far ahead the file's rule goes on.
    ExpectInstants(berlin, {{Utc(1995, 10, 1, 12), 1, false}, {Utc(2100, 7, 1), 2, true}});
    // An absolute path inside the database is shortened to the zone's usual id, unlike the path in
    // the temporary folder above.
    EXPECT_EQ(TimeZone::FromTzVariable("Europe/Berlin").Id(), "Europe/Berlin");
    EXPECT_EQ(TimeZone::FromTzVariable("/usr/share/zoneinfo/Europe/Berlin").Id(), "Europe/Berlin");
}

}  // namespace
}  // namespace Tovak::Core

/*
 * Holds the sound table, the AudioItem values and the clip assets to one another. The first test
 * builds the folders and names it expects from the enumeration and the 75 call-outs, and compares
 * them with the parsed table. The second walks the same parsed table and loads each clip, so a row
 * without a usable asset fails there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/contracts/AudioItem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioClip.h"

namespace Tovak::Framework {
namespace {

// The clip names of the sound table by folder: "Sounds" -> {"ButtonTap", ...}.
std::map<std::string, std::set<std::string>> TableFolders() {
    // A table that cannot be opened gives an empty map, which then fails both tests instead of
    // passing with nothing checked.
    std::ifstream table(VANDREL_SOUND_TABLE);
    std::map<std::string, std::set<std::string>> folders;
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string name;
        std::string list;
        // Fields split at white space and the folder list at commas, so "VOBingo Sounds,Voices"
        // files one name under two folders. A space after the comma would cut the list short.
        fields >> name >> list;
        std::istringstream each(list);
        std::string folder;
        while (std::getline(each, folder, ',')) {
            folders[folder].insert(name);
        }
    }
    return folders;
}

// Where the table puts an item: voice lines in both Voices and Sounds, the music in Music, the rest in
// Sounds.
std::set<std::string> FoldersOf(std::string_view name) {
    if (name.starts_with("VO") || name.starts_with("Ftue")) {
        return {"Sounds", "Voices"};
    }
    if (name.starts_with("Background_")) {
        return {"Music"};
    }
    return {"Sounds"};
}

std::vector<std::string> CallOuts() {
    std::vector<std::string> names;
    for (int ball = 1; ball <= 75; ++ball) {
        // Integer division picks the letter: ball 15 gives 14 / 15 = 0, "B15"; ball 16 gives 1,
        // "I16"; ball 75 gives 4, "O75".
        names.push_back(std::string(1, "BINGO"[(ball - 1) / 15]) + std::to_string(ball));
    }
    return names;
}

TEST(AudioClipsTests, TheTableHasEveryItemInItsFoldersAndEveryCallOut) {
    const auto folders = TableFolders();
    std::map<std::string, std::set<std::string>> expected;
    for (int i = 0; i < AudioItemCount; ++i) {
        const std::string_view name = ToString(static_cast<AudioItem>(i));
        // A value below AudioItemCount without a name stops the test here, before an empty name
        // gets into the expected sets.
        ASSERT_FALSE(name.empty()) << i;
        for (const std::string& folder : FoldersOf(name)) {
            expected[folder].insert(std::string(name));
        }
    }
    for (const std::string& name : CallOuts()) {
        expected["Voices"].insert(name);
    }
    // Whole maps are compared, so a surplus row or folder fails just as a missing one does.
    EXPECT_EQ(folders, expected);
}

// Peak, length and format of every clip made for the table, loaded as the game loads it.
TEST(AudioClipsTests, EveryClipLoadsThroughTheResourcesAndIsAudibleForAPlausibleLength) {
    Engine::Resources resources(std::make_shared<Engine::AssetTypeRegistry>(), VANDREL_ASSETS_DIR);
    const std::vector<std::string> callOuts = CallOuts();
    int clips = 0;
    for (const auto& [folder, names] : TableFolders()) {
        for (const std::string& name : names) {
            SCOPED_TRACE(folder + "/" + name);
            const auto clip = resources.Load<Engine::AudioClip>("Audio/" + folder + "/" + name);
            ASSERT_NE(clip, nullptr);
            EXPECT_EQ(clip->Frequency(), 22050);
            EXPECT_EQ(clip->Channels(), 1);
            const bool callOut = std::find(callOuts.begin(), callOuts.end(), name) != callOuts.end();
            const double longest = callOut ? 1.5 : folder == "Music" ? 30 : 5;
            EXPECT_GE(clip->Length(), 0.05);
            EXPECT_LE(clip->Length(), longest);
            int peak = 0;
            for (std::int16_t sample : clip->Data()) {
                // The sample is widened before abs, as -32768 has no positive counterpart in 16
                // bits.
                peak = std::max(peak, std::abs(static_cast<int>(sample)));
            }
            // Peak-normalised: the loudest sample close to full scale.
            EXPECT_GT(peak, 20000);
            ++clips;
        }
    }
    // Comes to 277. The count is per folder, so a name listed in two folders counts twice, and
    // adding or removing a table row means changing this sum.
    EXPECT_EQ(clips, 157 + 2 * 43 + 2 - 43 + 75);
}

}  // namespace
}  // namespace Tovak::Framework

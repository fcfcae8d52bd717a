/*
 * Checks that assets are found by name and type, in a folder the fixture fills itself. The fixture
 * registers a reader for its own asset type and writes one file that reader accepts and one it
 * refuses. The first test asks Resources directly and reads the console to tell a plain miss from
 * an error. The second reaches the same file through a catalogue and the frame loop, so its
 * results are there after a step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/storage/Files.h"

namespace Tovak::Engine {
namespace {

// An asset type of a later layer: a tone read from a ".tone" file, refused when the file says "noise".
struct Tone {
    std::string notes;
};

// The exception's text is part of the contract: the Hiss case expects to find it on the console
// after "could not be loaded: ".
std::shared_ptr<Tone> ReadTone(const std::filesystem::path& file) {
    std::string notes = Files::ReadAllText(file);
    if (notes == "noise") {
        throw std::runtime_error("not a tone");
    }
    return std::make_shared<Tone>(Tone{notes});
}

struct ResourcesFixture {
    // The resources below are built from this path and the registry, so both must stay declared
    // above them.
    Core::TempDirectory assetsFolder;
    std::shared_ptr<AssetTypeRegistry> types = std::make_shared<AssetTypeRegistry>();
    Resources resources{types, assetsFolder.Path()};

    ResourcesFixture() {
        types->Register<Tone>({".tone"}, &ReadTone);
        Write("LogConfigRelease.xml", "<log4net/>");
        Write("Audio/Sounds/Click.tone", "C E G");
        Write("Audio/Sounds/Hiss.tone", "noise");
    }
    void Write(const std::string& name, const std::string& text) {
        // "Audio/Sounds/Click.tone" needs two new levels of folders, while for Hiss.tone they are
        // already there, so the call must cope with both.
        Files::CreateDirectory((assetsFolder / name).parent_path());
        Files::WriteAllText(assetsFolder / name, text);
    }
};

TEST(ResourcesTests, ABuiltInResourceLoadsByNameAndIsNoneWhenMissing) {
    ResourcesFixture f;
    const std::shared_ptr<TextAsset> config = f.resources.Load<TextAsset>("LogConfigRelease");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Name(), "LogConfigRelease");
    EXPECT_EQ(config->Text(), "<log4net/>");
    ASSERT_NE(f.resources.Load<Tone>("Audio/Sounds/Click"), nullptr);
    EXPECT_EQ(f.resources.Load<Tone>("Audio/Sounds/Click")->notes, "C E G");

    struct Case {
        const char* name;
        bool tone;
        const char* error;  // on the console; none for a plain miss
    };
    // "Audio/../../outside" begins in a folder that exists and ends one level above the root, so
    // looking at the first part of a name is not enough.
    const std::vector<Case> none = {
        {"Missing", false, nullptr},
        {"LogConfigRelease", true, nullptr},  // no ".tone" file of that name
        {"Audio/Sounds/Hiss", true, "could not be loaded: not a tone"},
        {"../outside", false, "leads out of its directory"},
        {"Audio/../../outside", true, "leads out of its directory"},
        {"/etc/hostname", false, "is not relative"},
        {"", false, "is not a file name"},
    };
    for (const Case& c : none) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's error from counting for the next.
        Core::ConsoleCapture console;
        const bool found = c.tone ? f.resources.Load<Tone>(c.name) != nullptr
                                  : f.resources.Load<TextAsset>(c.name) != nullptr;
        EXPECT_FALSE(found);
        if (c.error != nullptr) {
            EXPECT_TRUE(console.Contains(Core::ConsoleLevel::Error, c.error));
        } else {
            EXPECT_TRUE(console.Lines().empty());
        }
    }

    // Made in code, by name and type, before the folder.
    auto made = std::make_shared<Tone>(Tone{"A"});
    // Click.tone still holds "C E G", so getting this very pointer back shows that the added
    // object wins over the file.
    f.resources.Add<Tone>("Audio/Sounds/Click", made);
    EXPECT_EQ(f.resources.Load<Tone>("Audio/Sounds/Click"), made);
    EXPECT_EQ(f.resources.Load<TextAsset>("Audio/Sounds/Click"), nullptr);
}

TEST(ResourcesTests, AnAddressableFileIsReadByTheLoaderOfTheAskedType) {
    ResourcesFixture f;
    Core::TestDriver driver;
    AssetSystem assets(driver.Loop(), f.types);
    auto catalog = std::make_shared<AssetCatalog>();
    catalog->AddFile("Sounds/Click", f.assetsFolder / "Audio/Sounds/Click.tone");
    assets.AddCatalog(catalog);

    const AssetHandle<Tone> tone = assets.LoadAssetAsync<Tone>("Sounds/Click");
    // One key is asked for as two types before the frame runs; the asked type, not the key, picks
    // the reader.
    const AssetHandle<TextAsset> text = assets.LoadAssetAsync<TextAsset>("Sounds/Click");
    driver.Step();
    ASSERT_NE(tone.Result(), nullptr);
    EXPECT_EQ(tone.Result()->notes, "C E G");
    EXPECT_EQ(text.Result()->Text(), "C E G");
    EXPECT_EQ(text.Result()->Name(), "Click");
}

}  // namespace
}  // namespace Tovak::Engine

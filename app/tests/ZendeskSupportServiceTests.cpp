/*
 * Drives the support desk service through scripted SDK objects. Each opening copies the "Zendesk"
 * template, whose ZendeskMain calls makeSdk; the fixture keeps the object it returns, and a test
 * then sets its status and raises its events. Frames have to run before the service acts on a new
 * status, which is why most tests go through Started(). Outcomes are read from the SDK's records,
 * the log lines, the live copies and the open pop-ups. One test puts the mail-based SDK in place
 * of the scripted one, and the last two check field parsing and level names without a service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/support/ZendeskHelper.h"
#include "app/support/ZendeskSupportService.h"
#include "app/tests/GenericPopUpFixture.h"
#include "framework/Config.h"
#include "framework/logging/LogScope.h"
#include "framework/popups/PopUpTextView.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/logging/GlobalContext.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/support/LocalSupportDeskSdk.h"
#include "platform/support/testing/FakeSupportDeskSdk.h"
#include "platform/tasks/Task.h"

namespace Tovak::Application {
namespace {

using Support::InitialisationStatus;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The support desk over a "Zendesk" template whose copies each start a scripted SDK object, kept in `sdks`.
struct ZendeskSupportServiceTest : Testing::GenericPopUpFixture, ::testing::Test {
    // One for each copy started by the fixture's template, in order of opening. The shared
    // ownership lets a test read an SDK after its copy has been removed.
    std::vector<std::shared_ptr<Support::FakeSupportDeskSdk>> sdks;
    // Holds no "Zendesk" template until the constructor adds one; the test of a missing template
    // builds the same kind of store and leaves it empty.
    std::shared_ptr<Engine::Resources> resources =
        std::make_shared<Engine::Resources>(std::make_shared<Engine::AssetTypeRegistry>(), "no-assets");
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(folder / "preferences.json");
    std::shared_ptr<ZendeskSupportService> desk;
    int ticketsSent = 0;

    ZendeskSupportServiceTest() {
        resources->Add<Engine::SceneTemplate>(
            "Zendesk", Engine::SceneTemplate::Build("Zendesk", [this](Engine::SceneObject& root) {
                // Runs inside the opening call itself, so sdks.back() is the new object as soon as
                // OpenSupport() or its siblings return.
                root.AddComponent<ZendeskMain>().makeSdk = [this] {
                    sdks.push_back(std::make_shared<Support::FakeSupportDeskSdk>());
                    return sdks.back();
                };
            }));
        desk = std::make_shared<ZendeskSupportService>(Collaborators(resources));
        desk->Initialize();
        (void)desk->OnTicketSent().Add([this] { ++ticketsSent; });
    }
    // Takes the resources as an argument so that a test can build a second service over another
    // template, while preferences, device, clock and pop-ups stay those of the fixture.
    ZendeskSupportCollaborators Collaborators(std::shared_ptr<Engine::Resources> from) {
        ZendeskSupportCollaborators collaborators;
        collaborators.resources = std::move(from);
        collaborators.preferences = preferences;
        collaborators.device = device;
        collaborators.clock = &driver.Clock();
        collaborators.genericPopUps = [this] {
            // The empty deleter keeps this pointer from destroying the pop-ups, which belong to
            // the fixture and have to outlive each service that uses them.
            return std::shared_ptr<Framework::IGenericPopUpViewModel>(generic, [](auto*) {});
        };
        return collaborators;
    }
    // The log context is global, so round and room values set by one test would reach the next if
    // they were not cleared here.
    ~ZendeskSupportServiceTest() override {
        desk->Dispose();
        Logging::GlobalContext::Clear();
    }

    // Acts on the newest SDK and runs one frame, in which the waiting opening sees the status. The
    // reference stays good when sdks grows, because the vector holds pointers and not the objects.
    Support::FakeSupportDeskSdk& Started(InitialisationStatus status = InitialisationStatus::Initialised) {
        sdks.back()->SetStatus(status);
        Frames(1);
        return *sdks.back();
    }
    std::size_t LiveCopies() const {
        std::vector<Engine::Scene*> scenes = world.Scenes();
        // The survivor scene is added just when the list lacks it; otherwise a copy living there
        // would be counted twice.
        if (world.SurvivorScene() != nullptr &&
            std::find(scenes.begin(), scenes.end(), world.SurvivorScene()) == scenes.end()) {
            scenes.push_back(world.SurvivorScene());
        }
        std::size_t count = 0;
        for (Engine::Scene* scene : scenes) {
            for (Engine::SceneObject* root : scene->Roots()) {
                // A destroyed root can still be listed in its scene, so it is left out of the
                // count.
                count += root->Name() == "Zendesk" && !root->IsDestroyed() ? 1 : 0;
            }
        }
        return count;
    }
    // Matches the start of the hook's name anywhere in a line, so a longer hook beginning with the
    // same text would be found as well.
    std::vector<std::string> Analytics(std::string_view hook) const {
        std::vector<std::string> found;
        for (const std::string& line : LogLines()) {
            if (line.find(std::string("|analytics|") + std::string(hook)) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(ZendeskSupportServiceTest, SupportWaitsForTheSdkAndAttachesTheBaseFieldsToASentRequest) {
    desk->OpenSupport();
    // No status has been set yet, so these frames show that the opening waits and does not run on
    // a timer.
    Frames(3);
    ASSERT_EQ(sdks.size(), 1u);
    Support::FakeSupportDeskSdk& sdk = *sdks.back();
    EXPECT_THAT(sdk.CreateRequests(), IsEmpty()) << "nothing opens while the SDK starts";

    sdk.SetUser("Ann", "ann@example.com");
    // Covers the kinds of row at once: User and VIP Level match, Priority is on the ignore list, a
    // third column does no harm, an empty row gives nothing, and Additional Info has no value
    // here. Two fields are left, 11 and 12.
    sdk.SetCustomFieldsCsv("User,11\nPriority,123\nVIP Level,12,extra\n\nAdditional Info,13\n");
    Started();
    EXPECT_THAT(sdk.CreateRequests(), ElementsAre(""));
    sdk.RaiseSupportOpened();
    ASSERT_EQ(sdk.InvisibleFields().size(), 1u);
    const auto& fields = sdk.InvisibleFields().back();
    EXPECT_EQ(fields.size(), 2u) << "Priority is ignored and the base fields have no Additional Info";
    EXPECT_EQ(fields.at(11), Framework::Config::PlayerId());
    EXPECT_EQ(fields.at(12), "vip_level_0");
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Field 'Additional Info' not found")));
    // An ignored name is dropped without a word, unlike an unknown one, which leaves a line in the
    // log.
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("'Priority'"))));
    ASSERT_EQ(Analytics("support_opened").size(), 1u);
    EXPECT_THAT(Analytics("support_opened")[0], HasSubstr("name: Ann"));
    EXPECT_THAT(Analytics("support_opened")[0], HasSubstr("email: ann@example.com"));

    // An empty result means that the request went out without an error, so the analytics line
    // carries none.
    sdk.RaiseTicketSent({});
    EXPECT_EQ(ticketsSent, 1);
    ASSERT_EQ(Analytics("support_ticket_sent").size(), 1u);
    EXPECT_THAT(Analytics("support_ticket_sent")[0], Not(HasSubstr("error")));
}

TEST_F(ZendeskSupportServiceTest, TheFirstOpeningClearsTheStoredUserDataAndAClosedDeskOpensAFreshCopy) {
    desk->OpenSupport();
    Support::FakeSupportDeskSdk& first = Started();
    EXPECT_EQ(first.DeleteAllEndUserInfoCount(), 1);
    // The stored flag is what keeps the second opening below from clearing the user data again:
    // its count stays 0.
    EXPECT_EQ(preferences->GetInt("ZendeskReseted"), 1);
    // The copy is removed after the SDK reports the closing, and the frame that follows lets the
    // removal take effect.
    first.RaiseClosed();
    Frames(1);
    EXPECT_EQ(LiveCopies(), 0u) << "closing the desk removes its copy";

    desk->OpenHelpCenter();
    ASSERT_EQ(sdks.size(), 2u);
    EXPECT_EQ(sdks.back()->HelpCenterCount(), 0) << "the new copy waits for its SDK again";
    Support::FakeSupportDeskSdk& second = Started();
    EXPECT_EQ(second.DeleteAllEndUserInfoCount(), 0);
    EXPECT_EQ(second.HelpCenterCount(), 1);
    EXPECT_EQ(LiveCopies(), 1u);
}

TEST_F(ZendeskSupportServiceTest, TheHelpCentreAndTheGiftCardAttachTheRoundOfTheLogContext) {
    // The service reads the round, host and room from these context entries when it fills the
    // Additional Info field.
    Logging::GlobalContext::Set("round_id", std::string("r-7"));
    Logging::GlobalContext::Set("host_id", std::string("Mia"));
    Logging::GlobalContext::Set("room_name", std::string("Main"));
    Tasks::Task<> ticket = desk->OpenGiftCardTicket();
    Support::FakeSupportDeskSdk& sdk = *sdks.back();
    sdk.SetCustomFieldsCsv("Additional Info,5");
    Started();
    // The task ends once the request screen has been asked for; it does not wait for the player to
    // send the ticket.
    EXPECT_TRUE(ticket.IsCompletedSuccessfully());
    EXPECT_THAT(sdk.CreateRequests(), ElementsAre(""));
    EXPECT_THAT(sdk.Descriptions(), ElementsAre(std::string(ZendeskSupportService::GiftCardDescription)));
    sdk.RaiseSupportOpened();
    // No wheel value was put into the context, so its label stays with nothing after it and the
    // lines keep their order.
    EXPECT_EQ(sdk.InvisibleFields().back().at(5),
              "Round Id: r-7\n Host Name: Mia\n Value on the wheel: \n Room: Main");

    // A failed request still tells the wheel's pop-up that a ticket went out.
    sdk.RaiseTicketSent({std::string("offline")});
    EXPECT_EQ(ticketsSent, 1);
    EXPECT_THAT(Analytics("support_ticket_sent").back(), HasSubstr("error: offline"));
}

TEST_F(ZendeskSupportServiceTest, ASdkThatFailsToStartRemovesTheCopyAndShowsTheErrorPopUp) {
    desk->OpenSupport();
    // The reference outlives the copy because sdks shares the object, so its records can be
    // checked after the removal.
    Support::FakeSupportDeskSdk& sdk = Started(InitialisationStatus::Failed);
    Frames(3);
    EXPECT_EQ(LiveCopies(), 0u);
    EXPECT_THAT(sdk.CreateRequests(), IsEmpty());
    Framework::GenericPopUpView* error = Open("ErrorPopUp");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Text->Description().value_or(""),
              "Failed to load support page. Please try again later.");
}

// No mail program took the help centre's mail: the player reads the address in the information pop-up
// (written to <temp>/vandrel-support/no-mail-program.png); the address stays out of the log.
TEST_F(ZendeskSupportServiceTest, AScreenTheSdkCouldNotShowGivesTheAddressToWriteTo) {
    // Draws every frame, so that the picture written further down shows the pop-up as it stands at
    // that moment.
    Engine::Testing::HeadlessScreen screen(world, Engine::Testing::HeadlessScreen::Drawing::EachFrame);

    desk->OpenHelpCenter();
    Support::FakeSupportDeskSdk& sdk = Started();
    EXPECT_EQ(sdk.HelpCenterCount(), 1);
    EXPECT_EQ(Open("InfoPopUp"), nullptr) << "nothing shows while the desk's screen opens";
    // The less-than sign in this address would open a rich-text tag. The expected description
    // wraps that one sign in a noparse pair and leaves the greater-than sign as it is, so the
    // player reads the address unchanged.
    sdk.RaiseOpenFailed({"help<desk>@tovak.example"});
    // The failure is reported before the closing, and the pop-up has to appear although the copy
    // that reported it goes away.
    sdk.RaiseClosed();
    // Ten steps of 0.05 make half a second, time for the copy to go and the pop-up to open.
    for (int frame = 0; frame < 10; ++frame) {
        Seconds(0.05);
    }
    EXPECT_EQ(LiveCopies(), 0u);
    Framework::GenericPopUpView* info = Open("InfoPopUp");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Text->Title().value_or(""), "CONTACT US");
    EXPECT_EQ(
        info->Text->Description().value_or(""),
        "No mail program opened here.\nWrite to us at:\n<b>help<noparse><</noparse>desk>@tovak.example</b>");
    EXPECT_EQ(info->Text->CloseButtonText().value_or(""), "OK");
    EXPECT_TRUE(screen.Write(Engine::Testing::ScreenshotFolder("support") / "no-mail-program.png"));
    for (const std::string& line : LogLines()) {
        EXPECT_THAT(line, Not(HasSubstr("tovak.example")));
    }

    // A later opening whose mail goes out shows nothing more.
    info->Close();
    // The first pop-up has to be gone before the second opening, or the null check below would
    // find the old one.
    FinishClose();
    desk->OpenSupport();
    Started().RaiseClosed();
    Frames(3);
    EXPECT_EQ(Open("InfoPopUp"), nullptr);
    // Counts over both openings: neither the failed mail nor the plain closing raised the ticket
    // event.
    EXPECT_EQ(ticketsSent, 0) << "a mail not sent is no ticket";
}

// The desk by e-mail whose mail xdg-open took and then found no program for: the pop-up comes with that
// late report, and the desk's copy lives until it. A mail a program took shows nothing.
TEST_F(ZendeskSupportServiceTest, AMailNoProgramTookAfterItsHandOverStillGivesTheAddress) {
    // The failing pass comes first and closes its pop-up, so the taken pass starts with none open
    // and its null check means something.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken" : "no mail program");
        auto opener = std::make_shared<Native::FakeUrlOpener>();
        // The opener accepts the address in both passes; only the later report differs.
        opener->SetFailsLater(!taken);
        auto byMail =
            std::make_shared<Engine::Resources>(std::make_shared<Engine::AssetTypeRegistry>(), "no-assets");
        byMail->Add<Engine::SceneTemplate>(
            "Zendesk", Engine::SceneTemplate::Build("Zendesk", [opener](Engine::SceneObject& root) {
                root.AddComponent<ZendeskMain>().makeSdk = [opener] {
                    return std::make_shared<Support::LocalSupportDeskSdk>(opener, "help@tovak.example");
                };
            }));
        // A service of its own beside the fixture's desk, which opens nothing in this test, so the
        // live copies counted below are this one's.
        ZendeskSupportService mailDesk(Collaborators(byMail));
        mailDesk.Initialize();
        mailDesk.OpenHelpCenter();
        ASSERT_TRUE(driver.RunUntil([&] { return !opener->Opened().empty(); }, 10));
        // The copy has to outlive the hand-over, since it is what receives the late report.
        EXPECT_EQ(LiveCopies(), 1u) << "the mail is handed over, its fate not yet known";
        EXPECT_EQ(Open("InfoPopUp"), nullptr);
        for (int frame = 0; frame < 10; ++frame) {
            Seconds(0.05);
        }
        EXPECT_EQ(LiveCopies(), 0u);
        Framework::GenericPopUpView* info = Open("InfoPopUp");
        if (taken) {
            EXPECT_EQ(info, nullptr);
        } else {
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->Text->Title().value_or(""), "CONTACT US");
            EXPECT_EQ(info->Text->Description().value_or(""),
                      "No mail program opened here.\nWrite to us at:\n<b>help@tovak.example</b>");
            info->Close();
            FinishClose();
        }
        mailDesk.Dispose();
    }
}

TEST_F(ZendeskSupportServiceTest, AnOpeningReplacedWhileItsSdkStartsEndsQuietly) {
    desk->OpenSupport();
    Frames(1);
    desk->OpenHelpCenter();
    ASSERT_EQ(sdks.size(), 2u);
    // Both SDKs are ready before the same frame runs: this line sets the replaced one, Started()
    // the newest. The replaced opening must still make no request.
    sdks[0]->SetStatus(InitialisationStatus::Initialised);
    Started();
    EXPECT_THAT(sdks[0]->CreateRequests(), IsEmpty());
    EXPECT_EQ(sdks[1]->HelpCenterCount(), 1);
    EXPECT_EQ(LiveCopies(), 1u);

    desk->Dispose();
    Frames(1);
    EXPECT_EQ(LiveCopies(), 0u) << "disposal tears the copy down";
    // The fixture's destructor disposes the desk as well, so the service is started again first.
    desk->Initialize();
}

TEST_F(ZendeskSupportServiceTest, WithoutItsTemplateAnOpeningFailsAndShowsNothing) {
    ZendeskSupportService bare(Collaborators(
        std::make_shared<Engine::Resources>(std::make_shared<Engine::AssetTypeRegistry>(), "no-assets")));
    bare.Initialize();
    Tasks::Task<> ticket = bare.OpenGiftCardTicket();
    // The failure is there at once, without a frame, and travels in the task; the error pop-up
    // belongs to an SDK that fails to start, not to a missing template.
    ASSERT_TRUE(ticket.IsFaulted());
    EXPECT_THAT([&] { ticket.Result(); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("Failed to load Zendesk prefab")));
    EXPECT_EQ(Open("ErrorPopUp"), nullptr);
    bare.Dispose();
}

TEST(ZendeskFieldsTest, TheFieldTableKeepsWhatMatchesAndWarnsOfTheRest) {
    const Framework::LogScope logScope(Framework::Testing::kMemoryConfig);
    auto memory = logScope.Appender<Logging::MemoryAppender>("memory");
    const std::map<std::string, std::string> provided{{"User", "p1"}, {"OS", "Linux"}, {"Device", "PC"}};
    // Row by row: Priority is ignored, User has an id that is not a number, OS takes field 7,
    // Region has no provided value, and Device asks for 7 again. The first holder of an id keeps
    // it, so 7 stays "Linux", and the three warnings come in row order.
    const auto fields = ZendeskHelper::ParseCustomFields("Priority,123\nUser,abc\nOS,7\nRegion,8\nDevice,7\n",
                                                         provided, ZendeskSupportService::IgnoredFields());
    EXPECT_EQ(fields, (std::map<std::int64_t, std::string>{{7, "Linux"}}));
    EXPECT_THAT(memory->Texts(),
                ElementsAre(HasSubstr("Invalid field ID for 'User'."), HasSubstr("Field 'Region' not found"),
                            HasSubstr("listed twice")));
    // A missing table gives an empty map and a log message, not an exception.
    EXPECT_THAT(ZendeskHelper::ParseCustomFields(std::nullopt, provided, {}), IsEmpty());
    EXPECT_THAT(memory->Texts().back(), HasSubstr("Can't load custom fields CSV file"));
}

TEST(ZendeskFieldsTest, VipLevelsHaveTheirNamesUpToTen) {
    EXPECT_EQ(BaseZendeskDataProvider::VipLevelName(3), "vip_level_3");
    EXPECT_EQ(BaseZendeskDataProvider::VipLevelName(10), "vip_level_10");
    // Above ten there is no name, and the bare number is returned.
    EXPECT_EQ(BaseZendeskDataProvider::VipLevelName(12), "12");
}

}  // namespace
}  // namespace Tovak::Application

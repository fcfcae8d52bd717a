/*
 * Draws single bingo pop-ups into picture files, one per test. Each test prepares the fakes,
 * requests its pop-up from the service and calls Shoot, which lets the opening play before it
 * captures the screen. The checks are light: the capture must succeed, and the pop-up must be open
 * or show the expected text. The pictures themselves are not compared with anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bingo/views/popups/ChangeNamePopup.h"
#include "bingo/views/popups/LateRoundJoinConfirmationPopUpView.h"
#include "bingo/views/popups/NotEnoughLuckyCoinsPopUpTemplate.h"
#include "bingo/views/popups/RateUsPopupView.h"
#include "bingo/views/tests/BingoPopUpFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/widgets/InputField.h"
#include "protocol/api/GeneratePlayerNameResponse.pb.h"

namespace Tovak::BingoClient {
namespace {

// A bingo pop-up over the round screen, drawn headless at 1080 x 1920 into the build tree.
void Shoot(Testing::BingoPopUpFixture& s, const std::string& name) {
    Engine::Testing::HeadlessScreen screen(s.f.world);
    // Time has to pass before the capture, since a request needs frames to open and its panel
    // scales in from a smaller size.
    s.f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5), 30);
    const std::filesystem::path folder = Engine::Testing::ScreenshotFolder("round-screen");
    EXPECT_TRUE(screen.Shoot(folder / (name + ".png")));
}

TEST(BingoPopUpScreenshots, LateRoundJoinConfirmation) {
    Testing::BingoPopUpFixture s;
    s.round->bingoLeft.SetValue(6);
    // The threshold must hold while the picture is taken, because the pop-up confirms itself and
    // closes once it does not.
    s.round->isLateRoundJoinBingoThresholdValid = true;
    Testing::Answers answer;
    answer.Watch(s.service->ShowLateRoundJoinConfirmationPopUp([](bool, bool) {}));
    Shoot(s, "late-round-join-confirmation");
    // The view is looked up after the shot, so a picture is written even when this check fails.
    auto* view = s.Find<LateRoundJoinConfirmationPopUpView>("LateRoundJoinConfirmationPopUp");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_bingoLeftText->Text(), "6 BINGOS");
}

TEST(BingoPopUpScreenshots, NotEnoughBoosters) {
    Testing::BingoPopUpFixture s;
    Testing::Answers answer;
    // The booster count is left alone, so the pop-up relies on the fake inventory starting without
    // boosters.
    answer.Watch(s.service->ShowNotEnoughBoostersPopUp());
    Shoot(s, "not-enough-boosters");
    EXPECT_TRUE(s.IsOpen("NotEnoughBoostersPopUp"));
}

TEST(BingoPopUpScreenshots, NotEnoughLuckyCoins) {
    Testing::BingoPopUpFixture s;
    // Prices go with the template's packs by position, so a pack added there needs a price here as
    // well.
    const float prices[] = {1.99f, 4.99f, 9.99f};
    for (std::size_t i = 0; i < std::size(NotEnoughLuckyCoinsPopUpTemplate::Packs); ++i) {
        const std::string id = NotEnoughLuckyCoinsPopUpTemplate::Packs[i].id;
        auto item = std::make_shared<Application::FakeCatalogItem>(id);
        item->price = prices[i];
        item->amount = NotEnoughLuckyCoinsPopUpTemplate::Packs[i].amount;
        // Items are keyed by the pack's id and must be in the store before the pop-up is
        // requested.
        s.storeViewModel->catalogItems[id] = item;
    }
    Testing::Answers answer;
    answer.Watch(s.service->ShowNotEnoughLuckyCoinsPopUp());
    Shoot(s, "not-enough-lucky-coins");
    EXPECT_TRUE(s.IsOpen("NotEnoughLuckyCoinsPopUp"));
}

TEST(BingoPopUpScreenshots, RateUs) {
    Testing::BingoPopUpFixture s;
    Testing::Answers answer;
    answer.Watch(s.service->ShowRateUsPopup({}));
    Shoot(s, "rate-us");
    EXPECT_TRUE(s.IsOpen("RateUsPopUp"));
}

TEST(BingoPopUpScreenshots, ChangeNameWithAWarning) {
    Testing::BingoPopUpFixture s;
    auto response = std::make_shared<Api::GeneratePlayerNameResponse>();
    response->set_player_name("Lucky Star");
    // The generated name is ready before the pop-up opens and asks for one.
    s.profile->generated = Rx::Observable<>::Return(response);
    Testing::Answers answer;
    answer.Watch(s.service->ShowChangeNamePopUp({}));
    s.Frames(3);
    auto* view = s.Find<ChangeNamePopup>("ChangeNamePopUp");
    ASSERT_NE(view, nullptr);
    // The field exists only once the pop-up has opened, hence the frames above. The exclamation
    // mark makes the name one the pop-up warns about, and the text is set before the shot so that
    // the warning is in the picture.
    view->_nameInput->SetText("Lucky Star!");
    Shoot(s, "change-name");
    EXPECT_EQ(view->_warningText->Text(), "You entered the incorrect player name");
}

}  // namespace
}  // namespace Tovak::BingoClient

/*
 * Drives the lobby's banner strip inside a test scene and checks what a player would see and what
 * a tap sets off. A test hands over a list of banners, tells the strip that its data changed, and
 * reads back the visible items, the page dots and the current index. Tests move scene time on
 * themselves, so periods, slides and countdowns are checked at chosen moments. The banner delay is
 * a global setting shared by the tests, so one that changes it has to put it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/testing/AppLogCapture.h"
#include "framework/Config.h"
#include "framework/time/DateTimeUtils.h"
#include "framework/ui/PaginatorView.h"
#include "framework/ui/PickerScrollList.h"
#include "lobby/views/LobbyViewFactories.h"
#include "lobby/views/banners/BannerStripTemplate.h"
#include "lobby/views/banners/LobbyBannerItemView.h"
#include "lobby/views/banners/LobbyBannerPicker.h"
#include "lobby/views/banners/PageDotLook.h"
#include "lobby/views/tests/LobbySceneFixture.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/CRMPopup.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Views::LobbyBannerItemView;

std::shared_ptr<const Api::CRMPopup> Banner(const std::string& id, int priority,
                                            Api::CRMPopupAction action = Api::open_store,
                                            const std::string& timerUntil = "") {
    auto banner = std::make_shared<Api::CRMPopup>();
    banner->set_popup_id(id);
    banner->set_priority(priority);
    banner->set_timer_until(timerUntil);
    banner->set_banner_art_url("https://art.test/" + id + ".png");
    banner->mutable_button()->set_action(action);
    return banner;
}

// The strip is built by a member initialiser, after the base has made canvasObject and before the
// constructor body runs, so the binding callback can hand out its template and content.
struct BannersFixture : LobbySceneFixture {
    Views::BannerStripTemplate::Parts parts = Views::BannerStripTemplate::Build(canvasObject, 240);

    BannersFixture() {
        Start([this](Di::Container& c) {
            Views::BindViewFactories(c, {nullptr, nullptr, parts.itemTemplate, parts.content});
        });
    }
    void Give(std::vector<std::shared_ptr<const Api::CRMPopup>> banners) {
        crm->banners = std::move(banners);
        crm->dataUpdated.Raise();
        driver.Step();
    }
    // Null entries and items hidden since the strip shrank are skipped. A visible item without a
    // banner id is reported as "default".
    std::vector<std::string> ShownIds() const {
        std::vector<std::string> ids;
        for (LobbyBannerItemView* item : parts.picker->Items()) {
            if (item != nullptr && item->Object().ActiveSelf()) {
                ids.push_back(item->BannerId().value_or("default"));
            }
        }
        return ids;
    }
    LobbyBannerItemView& Item(std::size_t index) const { return *parts.picker->Items().at(index); }
    // The dot tinted lit.
    int LitPage() const {
        // Compares with the lit colour of a default-made PageDotLook by exact equality, so a dot
        // tinted in between counts as unlit. Hidden dots are passed over, and -1 means that no
        // visible dot is lit.
        const auto& dots = parts.picker->_paginator->PageItemViews();
        for (std::size_t i = 0; i < dots.size(); ++i) {
            const auto* image = dots[i]->Object().GetComponent<Engine::Image>();
            if (dots[i]->Object().ActiveSelf() && image->Color() == Views::PageDotLook()._lit) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    int Pages() const {
        int shown = 0;
        for (const auto& dot : parts.picker->_paginator->PageItemViews()) {
            shown += dot->Object().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

// Sorted by priority the seven read 1, 2, 3, 4, 5, 5, 7 and the strip stops after five, so "g" is
// dropped. "e" and "f" tie at 5, and "e", given first, takes the last place.
TEST(LobbyBannerPicker, ShowsTheFiveFirstByPriority) {
    BannersFixture f;
    f.Give({Banner("g", 7), Banner("a", 1), Banner("e", 5), Banner("b", 2), Banner("f", 5), Banner("c", 3),
            Banner("d", 4)});
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(f.parts.scroll->SwipeEnabled());
    EXPECT_EQ(f.Pages(), 5);
    f.driver.Step();
    EXPECT_EQ(f.LitPage(), 0);
    EXPECT_FALSE(f.Item(0)._loader->ActiveSelf()) << "its art arrived";
    EXPECT_FALSE(f.Item(0)._defaultCaption->ActiveSelf());
}

TEST(LobbyBannerPicker, OneBannerNeitherSwipesNorAdvances) {
    BannersFixture f;
    f.Give({Banner("only", 1)});
    EXPECT_EQ(f.ShownIds(), std::vector<std::string>{"only"});
    EXPECT_FALSE(f.parts.scroll->SwipeEnabled());
    EXPECT_EQ(f.Pages(), 1);
    f.Run(12);
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 0);
}

TEST(LobbyBannerPicker, WithoutBannersTheDefaultBannerBuysTheDefaultOffer) {
    AppLogCapture log;
    BannersFixture f;
    f.Give({});
    EXPECT_EQ(f.ShownIds(), std::vector<std::string>{"default"});
    EXPECT_FALSE(f.parts.scroll->SwipeEnabled());
    EXPECT_EQ(f.Pages(), 1);
    LobbyBannerItemView& banner = f.Item(0);
    EXPECT_TRUE(banner._storeButton->Interactable());
    EXPECT_TRUE(banner._defaultCaption->ActiveSelf());
    f.Run(0.5);
    f.Shoot("banner-default");
    // Calls the handler directly, not through a touch, so the button's Interactable state needs
    // its own check above. One tap must lead to exactly one purchase call, one analytics line and
    // one sound.
    banner.OnTap();
    EXPECT_EQ(*f.crm->calls, std::vector<std::string>{"PurchaseDefaultBanner"});
    EXPECT_THAT(log.Analytics(), ::testing::ElementsAre("lobby_banner_clicked, [[banner_id: default]]"));
    EXPECT_EQ(f.audio->calls, std::vector<std::string>{"PlaySound(ButtonTap, 0, 1)"});
}

TEST(LobbyBannerPicker, ABannerTapOpensItsPopUpAndADoNothingBannerTakesNoTaps) {
    AppLogCapture log;
    BannersFixture f;
    f.Give({Banner("sale", 1), Banner("notice", 2, Api::do_nothing)});
    EXPECT_TRUE(f.Item(0)._storeButton->Interactable());
    EXPECT_FALSE(f.Item(1)._storeButton->Interactable());
    f.Item(0).OnTap();
    EXPECT_EQ(*f.crm->calls, std::vector<std::string>{"ShowCrmPopup(sale)"});
    EXPECT_THAT(
        log.Analytics(),
        ::testing::ElementsAre("lobby_banner_clicked, [[banner_id: sale][banner_type: 0][priority: 1]]"));
}

TEST(LobbyBannerPicker, AdvancesEveryPeriodWhileUntouched) {
    BannersFixture f;
    EXPECT_EQ(Framework::Config::LobbyBannerPickerDelay(), 5);
    f.Give({Banner("a", 1), Banner("b", 2), Banner("c", 3)});
    std::vector<int> seen;
    for (int period = 0; period < 4; ++period) {
        // Read at 0, 5, 10 and 15 seconds, the index gives 0, 1, 2, 0: after the last of three
        // banners it wraps. Each round runs 4.8 s and then 0.2 s, which places the advance in the
        // last fifth of a second.
        seen.push_back(f.parts.picker->CurrentBannerIndex());
        f.Run(4.8);
        EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), seen.back())
            << "not before the period ends, " << period;
        f.Run(0.2);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    f.Run(2);
    EXPECT_EQ(f.parts.scroll->CenteredIndex(), 1);
    EXPECT_EQ(f.LitPage(), 1);
    f.Shoot("banners-three");

    // A swipe restarts the period.
    f.Drag({800, 1500}, {560, 1500}, 6);
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 2);
    // Two seconds of the old period had run before the drag, so without a restart the strip would
    // advance about 3 s after it, inside these 4.5 s. The further 0.7 s completes the new period
    // of 5 s, and index 2 wraps to 0.
    f.Run(4.5);
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 2);
    f.Run(0.7);
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 0);
}

TEST(LobbyBannerPicker, ADelayBelowASecondAdvancesAtTheBuiltInPaceAndEachBannerComesToRestCentred) {
    for (const int delay : {0, -3}) {
        Framework::Config::SetLobbyBannerPickerDelay(delay);
        BannersFixture f;
        f.Give({Banner("a", 1), Banner("b", 2)});
        // At rest means no snap under way and the content shifted by exactly one item spacing per
        // index: x is 0 for the first banner and minus the spacing for the second.
        const auto restsOn = [&f](int index) {
            return f.parts.picker->CurrentBannerIndex() == index && !f.parts.scroll->IsSnapping() &&
                   f.parts.content->AnchoredPosition().x ==
                       -static_cast<float>(index) * f.parts.scroll->_itemSpacing;
        };
        // Still on the first at 4.8 s and settled on the second by 6.8 s: a delay of 0 or -3
        // neither stops the strip nor makes it race.
        f.Run(4.8);
        EXPECT_TRUE(restsOn(0)) << delay << ": x " << f.parts.content->AnchoredPosition().x;
        f.Run(2);
        EXPECT_TRUE(restsOn(1)) << delay << ": x " << f.parts.content->AnchoredPosition().x;
        if (delay == 0) {
            f.Shoot("banners-unset-delay");
        }
    }
    // The setting outlives this test, and AdvancesEveryPeriodWhileUntouched expects to find 5.
    Framework::Config::SetLobbyBannerPickerDelay(5);
}

TEST(LobbyBannerPicker, ABannerWhoseCountdownEndsLeavesTheStrip) {
    BannersFixture f;
    const std::string soon =
        Framework::DateTimeUtils::GetIsoFromDateTime(f.Now() + Core::TimeSpan::FromSeconds(3));
    const std::string past =
        Framework::DateTimeUtils::GetIsoFromDateTime(f.Now() - Core::TimeSpan::FromSeconds(3));
    f.Give({Banner("a", 1), Banner("b", 2), Banner("ending", 3, Api::open_store, soon),
            Banner("gone", 4, Api::open_store, past), Banner("odd", 5, Api::open_store, "tomorrow")});
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "b", "ending", "odd"}))
        << "an ended count-down is left out, one that does not read is kept";
    EXPECT_TRUE(f.Item(2)._timerGroup->ActiveSelf());
    EXPECT_EQ(f.Item(2)._timerText->Text(), "0m 2s");
    EXPECT_FALSE(f.Item(3)._timerGroup->ActiveSelf());
    // Centres the banner that is about to end, so its removal happens under the current index. The
    // 3.5 s run outlasts the three-second countdown but not the 5 s advance period, so index 2
    // stays and now means "odd".
    f.parts.scroll->ScrollTo(2, false);
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 2);
    f.Run(3.5);
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "b", "odd"}));
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 2);
    // Takes away "odd", the last one given; "ending" and "gone" are still in the list but stay out
    // because their time is over. No step follows Raise, so the strip has to be rebuilt within
    // that call.
    f.crm->banners.pop_back();
    f.crm->dataUpdated.Raise();
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f.parts.picker->CurrentBannerIndex(), 0) << "beyond the count: back to the first";
    EXPECT_EQ(f.parts.scroll->CenteredIndex(), 0);
}

TEST(LobbyBannerPicker, ItemsHiddenWhenTheStripShrankComeBackWhenItGrows) {
    BannersFixture f;
    f.Give({Banner("a", 1), Banner("b", 2), Banner("c", 3)});
    f.Give({Banner("a", 1)});
    EXPECT_EQ(f.ShownIds(), std::vector<std::string>{"a"});
    f.Give({Banner("a", 1), Banner("b", 2), Banner("c", 3)});
    EXPECT_EQ(f.ShownIds(), (std::vector<std::string>{"a", "b", "c"}));
    f.Give({});
    EXPECT_EQ(f.ShownIds(), std::vector<std::string>{"default"});
    // Asked of the item itself, since ShownIds would print "default" for a banner with that id as
    // well. The item that showed "a" must have lost its id.
    EXPECT_FALSE(f.Item(0).BannerId().has_value());
}

}  // namespace
}  // namespace Tovak::Application::Testing

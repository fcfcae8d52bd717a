// The top bar's egg token target: the picture of the most valuable egg flying to it, and its delayed release.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "collections/eggs/views/EggBadgeTemplates.h"
#include "collections/eggs/views/EggsFlyingTokenTargetView.h"
#include "collections/eggs/views/tests/EggsViewsFixture.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

class EggsFlyingTokenTargetTest : public EggsViewsFixture {
protected:
    EggsFlyingTokenTargetView& Target() {
        templates.push_back(EggBadgeTemplates::BuildTokenTarget());
        auto& view = *context->Container().InstantiateComponent<EggsFlyingTokenTargetView>(
            *templates.back(), Engine::HandleOf(canvas).get());
        auto& rect = view.Object().TransformAs<Engine::RectTransform>();
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetAnchoredPosition({700, -80});
        f.driver.Step();
        return view;
    }
    // The pictures shown, as "kind index".
    static std::vector<std::string> Shown(EggsFlyingTokenTargetView& view) {
        std::vector<std::string> shown;
        const std::pair<const char*, const std::vector<Engine::Ref<Engine::SceneObject>>*> kinds[] = {
            {"egg", &view._eggs}, {"wild", &view._wildEggs}, {"prehatched", &view._prehatchedEggs}};
        for (const auto& [kind, pictures] : kinds) {
            for (std::size_t index = 0; index < pictures->size(); ++index) {
                if ((*pictures)[index]->ActiveSelf()) {
                    shown.push_back(std::string(kind) + " " + std::to_string(index));
                }
            }
        }
        return shown;
    }
};

// Pre-hatched over wild over ordinary eggs and, within a kind, gold over silver over plain; the most valuable
// egg retained shows alone, and a clear starts over from the plain egg.
TEST_F(EggsFlyingTokenTargetTest, TheMostValuableEggFlyingInShows) {
    struct Case {
        std::vector<Api::ItemId> retained;
        std::string shown;
    };
    EggsFlyingTokenTargetView& view = Target();
    for (const Case& c :
         {Case{{Api::EggsPlain, Api::EggsSilver}, "egg 1"},
          Case{{Api::EggsGold, Api::EggsSilverWild}, "wild 1"},
          Case{{Api::EggsPlainPrehatched, Api::EggsGold}, "prehatched 0"}, Case{{Api::EggsPlain}, "egg 0"}}) {
        SCOPED_TRACE(c.shown);
        for (Api::ItemId item : c.retained) {
            view.Retain(item);
            (void)view.Highlight(false).Subscribe();
        }
        EXPECT_THAT(Shown(view), ::testing::ElementsAre(c.shown));
        if (c.shown == "prehatched 0") {
            f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
            Shoot("token-target");
        }
        view.Clear();
        EXPECT_THAT(Shown(view), ::testing::IsEmpty());
        for (std::size_t i = 0; i < c.retained.size(); ++i) {
            view.Release();
        }
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    }
}

// A loader that shows the target as it loads it (the top bar's holder) leaves it hidden until the first
// holder wants it; that holder shows it.
TEST_F(EggsFlyingTokenTargetTest, ATargetShownByItsLoaderHidesUntilItsFirstHolder) {
    EggsFlyingTokenTargetView& view = Target();
    view.Object().SetActive(true);
    f.driver.Step();
    EXPECT_FALSE(view.Object().ActiveSelf());
    view.Retain(Api::EggsGold);
    f.driver.Step();
    EXPECT_TRUE(view.Object().ActiveSelf()) << "its first holder shows it, and its start keeps it";
}

// Three releases after three retains hide the target 600 ms after the last one, the first two changing
// nothing; a retain within those 600 ms keeps it.
TEST_F(EggsFlyingTokenTargetTest, TheLastReleaseHidesTheTargetAfterItsClipsUnlessAHolderComesBack) {
    EggsFlyingTokenTargetView& view = Target();
    int released = 0;
    const Core::EventHandlerId id = view.Released().Add([&released] { ++released; });
    for (int i = 0; i < 3; ++i) {
        view.Retain(Api::EggsGold);
    }
    (void)view.Highlight(false).Subscribe();
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_TRUE(view._animation->IsPlaying("EggsTargetShow"));
    view.Release();
    view.Release();
    EXPECT_FALSE(view.IsReleasePending());
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(view.Object().ActiveSelf());
    view.Release();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.4));
    EXPECT_TRUE(view._animation->IsPlaying("EggsTargetHide"));
    EXPECT_TRUE(view.Object().ActiveSelf());
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    EXPECT_FALSE(view.Object().ActiveSelf());
    EXPECT_EQ(released, 1);
    EXPECT_EQ(view.Usage(), 0);

    view.Retain(Api::EggsPlain);
    view.Release();
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.4));
    view.Retain(Api::EggsPlain);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(view.Object().ActiveSelf());
    EXPECT_EQ(view.Usage(), 1);
    EXPECT_EQ(released, 1);
    view.Released().Remove(id);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing

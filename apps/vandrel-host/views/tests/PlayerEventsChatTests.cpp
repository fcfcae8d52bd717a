// The player-events rows' colour: only #RRGGBB, #RRGGBBAA or a colour name reach the markup, else white.
#include <gtest/gtest.h>

#include <string>

#include "apps/vandrel-host/views/chat/PlayerEventChatItemViewsHolder.h"
#include "apps/vandrel-host/views/chat/RecognizeItemModel.h"

namespace Tovak::HostApplication::Testing {
namespace {

using Views::PlayerEventChatItemViewsHolder;

TEST(PlayerEventsChatTest, AColourIsKeptOnlyInItsLongHexFormOrAsANameAndIsWhiteOtherwise) {
    struct Case {
        const char* given;
        const char* kept;
    };
    const Case cases[] = {
        {"#FF8800", "#FF8800"},
        {"#ff880080", "#ff880080"},
        {"red", "red"},
        {"Yellow", "Yellow"},
        {"#F80", "white"},
        {"#F80A", "white"},
        {"#GG8800", "white"},
        {"", "white"},
        {"notacolour", "white"},
        {"red><b>x</b", "white"},
        {"#FF8800><size=200>", "white"},
        {"red ", "white"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerEventChatItemViewsHolder::AcceptedColor(c.given), c.kept) << c.given;
    }
    Views::RecognizeItemModel model(nullptr, "#12345");
    PlayerEventChatItemViewsHolder row;
    row.SetBackgroundColor(model.color);
    EXPECT_EQ(row.Color(), "white");
    row.SetBackgroundColor("#123456");
    EXPECT_EQ(row.Color(), "#123456");
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing

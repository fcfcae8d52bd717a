/*
 * Maps one game message onto the client's room record, copying plain fields and taking the video
 * channel name and closing flag from GameExtensions.
 */
#include "room/show/ShowGameModels.h"

#include "protocol/GameExtensions.h"
#include "protocol/common/Game.pb.h"

namespace Tovak::Application {

Framework::ShowGameModel MakeShowGameModel(const std::shared_ptr<const void>& owner, const Api::Game& game) {
    Framework::ShowGameModel room;
    room.OnlineCounter = game.online_counter();
    room.GameId = game.game_id();
    room.GameName = game.game_name();
    room.AgoraRoomId = Api::GameExtensions::GetVideoChannelName(game);
    if (game.has_show_config()) {
        // This pointer refers to the schedule inside game but shares ownership of owner, so game
        // must live inside owner. The field stays null without a schedule, which ShowService tests
        // before reading it.
        room.ShowScheduleConfig = std::shared_ptr<const Api::ShowScheduleConfig>(owner, &game.show_config());
    }
    room.Immortal = game.immortal();
    room.IsClosing = Api::GameExtensions::IsClosing(game);
    room.IsNewbie = game.is_newbie();
    room.UnlockLevel = game.iq_level();
    room.GameState = game.game_state();
    room.Token = game.token();
    room.FallenOrder = game.fallen_order();
    room.BackgroundImageUrl = game.background_image_url();
    room.IsLockedForPlayer = game.locked_for_player();
    room.GameType = game.game_type();
    return room;
}

}  // namespace Tovak::Application

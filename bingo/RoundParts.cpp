/*
 * Builds the round's parts and wires them together around a single state object. Each part
 * receives a reference to state_, so what one part writes there the others read without being
 * told. Direct calls between parts run over the references passed here, which point from later
 * parts to earlier ones: miniGame_ knows no other part, while finish_ reaches eight. Services are
 * taken out of services_ part by part, and services_ itself stays filled for code that reads it
 * directly, such as the view model.
 */
#include "bingo/RoundParts.h"

#include "protocol/common/Booster.pb.h"
#include "protocol/common/Round.pb.h"

namespace Tovak::BingoClient {

// Members are initialised in the order the struct declares them, whatever the order of this list.
// services_ has to come first: the parameter is moved from there, and the later lines read the
// member instead. The dependency structs are filled by position, so a field added or moved in one
// must be matched here; a trailing pointer left out of a plain struct such as
// RoundLuckyDaubDependencies would still compile and be null. The owner is passed on by reference
// and has to outlive the parts that keep it.
RoundParts::RoundParts(BingoServiceDependencies dependencies, Framework::ServiceLifetime& owner)
    : services_(std::move(dependencies)),
      miniGame_(state_, RoundMiniGameDependencies{services_.PostTutorial, services_.Collections}),
      wins_(state_, owner,
            RoundWinsDependencies{services_.GenericPopUps, services_.Audio, services_.Multipliers,
                                  services_.Events, services_.PostTutorial, services_.Application}),
      cellPrizes_(
          state_, owner, wins_,
          RoundCellPrizesDependencies{services_.BingoApi, services_.PostTutorial, services_.Audio,
                                      services_.GenericPopUps, services_.Events, services_.GoldenBallDrop}),
      boosters_(state_, owner, cellPrizes_,
                RoundBoostersDependencies{services_.BingoApi, services_.Inventory, services_.PostTutorial,
                                          services_.Events, services_.GenericPopUps}),
      luckyDaub_(state_, owner, wins_, cellPrizes_, boosters_,
                 RoundLuckyDaubDependencies{services_.BingoApi, services_.Multipliers,
                                            services_.TransparentLoadingScreen, services_.LuckyDaub,
                                            services_.Inventory, services_.GenericPopUps,
                                            services_.Statistics, services_.Events, services_.Audio}),
      bingoCalls_(state_, owner, wins_, cellPrizes_,
                  RoundBingoCallsDependencies{services_.BingoApi, services_.PostTutorial, services_.Inventory,
                                              services_.BadBingoPrevention, services_.GenericPopUps,
                                              services_.WaitingFlows, services_.Audio, services_.Statistics,
                                              services_.Events, services_.IsBadBingoDenied}),
      clientData_(state_, boosters_, services_.FileStorage),
      balls_(state_, miniGame_,
             RoundBallCallsDependencies{services_.VideoBreak, services_.Audio, services_.Collections,
                                        services_.AutoDaub, services_.Container, services_.PostTutorial,
                                        services_.InternetReachability}),
      daubs_(state_, owner, boosters_, cellPrizes_, clientData_,
             RoundDaubsDependencies{services_.BingoApi, services_.PostTutorial, services_.Audio,
                                    services_.Multipliers, services_.AutoDaub, services_.Inventory,
                                    services_.Collections}),
      startTimes_(state_, balls_, RoundStartTimesDependencies{services_.Crm, services_.VideoBreak}),
      joining_(
          state_, owner,
          RoundJoiningParts{miniGame_, wins_, boosters_, clientData_, balls_, daubs_, startTimes_},
          RoundJoiningDependencies{services_.Crm, services_.VideoBreak, services_.PostTutorial,
                                   services_.Player, services_.WaitingFlows, services_.Show,
                                   services_.Multipliers, services_.CellTransforms, services_.Collections}),
      cardShop_(state_, owner, RoundCardShopParts{miniGame_, wins_, boosters_, clientData_, balls_, joining_},
                RoundCardShopDependencies{services_.BingoApi, services_.PostTutorial, services_.Multipliers,
                                          services_.GenericPopUps, services_.TransparentLoadingScreen,
                                          services_.Inventory, services_.Container, services_.Crm,
                                          services_.Events, services_.SpecialOffers, services_.CellTransforms,
                                          services_.Collections, services_.Player, services_.BingoPopUps,
                                          services_.Statistics, services_.WaitingFlows}),
      finish_(
          state_, owner,
          RoundFinishParts{miniGame_, wins_, bingoCalls_, balls_, daubs_, cardShop_, startTimes_, joining_},
          RoundFinishDependencies{
              services_.BingoPopUps, services_.TransparentLoadingScreen, services_.Rewards, services_.Moments,
              services_.Audio, services_.LuckyDaub, services_.WaitingFlows, services_.PostTutorial,
              services_.Inventory, services_.PushNotifications, services_.Application, services_.Player,
              services_.Crm, services_.EmailCollection, services_.Events, services_.PullTabParty,
              services_.Show, services_.LiveHostId, services_.Preferences}) {}

// Members die in reverse order: finish_ goes first, state_ and services_ last. A part can
// therefore still use what it refers to in its own destructor, and miniGame_ stops its timers
// after the later parts that refer to it are gone but while state_ still exists.
RoundParts::~RoundParts() = default;

}  // namespace Tovak::BingoClient

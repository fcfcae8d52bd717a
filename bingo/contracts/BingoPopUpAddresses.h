#pragma once

// The addresses of the round's pop-ups (IBingoPopUpViewModel) whose views another feature builds: the
// log-in prompt with its reward, the economy's.
namespace Tovak::BingoClient::BingoPopUpAddresses {

inline constexpr const char* LogInPromptPopUp = "Bingo/LogInPromptPopUp";

}  // namespace Tovak::BingoClient::BingoPopUpAddresses

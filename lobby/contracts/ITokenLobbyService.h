#pragma once

namespace Tovak::Lobby {

// The rooms entered by a token.
class ITokenLobbyService {
public:
    virtual ~ITokenLobbyService() = default;
};

}  // namespace Tovak::Lobby

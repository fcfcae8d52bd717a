#pragma once

namespace Tovak::Application {

// The rooms entered by a token.
class ITokenLobbyService {
public:
    virtual ~ITokenLobbyService() = default;
};

}  // namespace Tovak::Application

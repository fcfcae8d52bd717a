#pragma once

#include "platform/di/Declarations.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::BingoClient {

// The burst where a lucky rocket lands; its object's clip plays whenever it is shown.
class LuckyDaubLandingFxView : public Engine::Component {
public:
    // Effects made from a template, inactive while idle.
    class Pool : public Di::MemoryPool<LuckyDaubLandingFxView()> {};
    using Level = Di::Level<LuckyDaubLandingFxView>;
};

}  // namespace Tovak::BingoClient

#pragma once

#include <string>

#include "framework/avatars/ProfileAvatarView.h"
#include "platform/engine/animation/Animator.h"

namespace Tovak::HostApplication::Views {

// A player who just followed the host: avatar and name, popping in.
class HostFollowerItem final : public Framework::ProfileView {
public:
    static constexpr const char* AppearTrigger = "appear";

    HostFollowerItem() = default;
    HostFollowerItem(const HostFollowerItem& other) : ProfileView(other), _animation(other._animation) {}

    Engine::Ref<Engine::Animator> _animation;
    using Level = Di::Level<HostFollowerItem, Framework::ProfileView>;
    using References = Engine::References<&HostFollowerItem::_animation>;

    // The name as typed, cut to its text's width.
    void SetFittedName(const std::string& name);
    void PlayAnimation();
    void StopAnimation();
};

}  // namespace Tovak::HostApplication::Views

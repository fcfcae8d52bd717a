#pragma once

#include <gtest/gtest.h>

#include "framework/avatars/ProfileAvatarView.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework::Testing {

// A saved picture drawn as the chat rows draw it: untinted (a tint would turn an orange picture brown) and
// reaching its frame.
inline void ExpectPictureUntintedFillingItsFrame(const ProfileAvatarView& avatar) {
    const Engine::Image& face = *avatar._avatarImage;
    EXPECT_EQ(face.Color(), Engine::Color::White()) << "a tint would turn an orange picture brown";
    const auto& faceRect = face.Object().TransformAs<Engine::RectTransform>();
    const auto& frameRect = avatar._frameImage->Object().TransformAs<Engine::RectTransform>();
    EXPECT_GE(faceRect.SizeDelta().x, frameRect.SizeDelta().x - 16) << "the picture reaches the frame";
}

}  // namespace Tovak::Framework::Testing

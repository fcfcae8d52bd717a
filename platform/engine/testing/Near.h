#pragma once

#include <gtest/gtest.h>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine::Testing {

// Whether two values are within the tolerance of each other, on every component.
::testing::AssertionResult Near(float actual, float expected, float tolerance = 1e-3f);
::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-3f);
::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f);
::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-3f);
::testing::AssertionResult Near(const Rect& actual, const Rect& expected, float tolerance = 1e-3f);

}  // namespace Tovak::Engine::Testing

// Checks of a TResult in GoogleTest: a failure prints the result's message.
#pragma once

#include "platform/Result.h"

#include <gtest/gtest.h>

namespace causim {

inline ::testing::AssertionResult Succeeded(const TResult &result) {
  if (result.Ok())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.Message();
}

template <typename T>::testing::AssertionResult Succeeded(const TResultOf<T> &result) {
  return Succeeded(result.Status());
}

} // namespace causim

// The values of the headless run's options as scripts write them: integers and numbers
// with a point for the decimals, whatever the user's locale, and never a leading space.
#pragma once

#include "cli/HeadlessOptions.h"
#include "platform/Result.h"

#include <optional>
#include <string>

namespace causim {

inline constexpr int kMaxPictureSide = 16384;

std::optional<int> ArgumentInt(const std::string &text);
std::optional<long long> ArgumentInt64(const std::string &text);

// WIDTHxHEIGHT, each from 1 to kMaxPictureSide.
bool ParseSize(const std::string &text, int &width, int &height);
// K/N, 1 <= K <= N <= kMaxSweepRuns.
bool ParseShard(const std::string &text, TShard &shard);
// NAME.FIELD=VALUE and NAME.FIELD=FROM:TO:COUNT; a BadUsage result saying what is wrong.
TResult ParseSet(const std::string &text, TOverride &set);
TResult ParseSweep(const std::string &text, TSweep &sweep);

} // namespace causim

/*
 * Stores each moment twice, as a wrapped 32-bit integer and as decimal text, and reads it back by
 * checking one against the other. The text counts only while its low 32 bits equal the integer.
 * Otherwise the moment is rebuilt as the one nearest to `now` that wraps to that integer.
 */
#include "core/MillisecondClock.h"

#include "Loom++.h"
#include "base/Clock.h"
#include "files/UserDefaults.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace lolly {
namespace {

std::string fullKey(const std::string& key)
{
    return key + "_full";
}

std::optional<std::int64_t> parse(const std::string& text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text with anything after the digits, such as "12x", is refused, and so is empty text.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::int64_t millisecondClock()
{
    return engine::wallMicroseconds() / 1000;
}

void storeMoment(const std::string& key, std::int64_t moment)
{
    userDefaults().setInt(key, static_cast<std::int32_t>(moment));
    userDefaults().setString(fullKey(key), std::to_string(moment));
}

std::optional<std::int64_t> storedMoment(const std::string& key, std::int64_t now)
{
    if (!userDefaults().find(key))
        return std::nullopt;
    const std::int32_t wrapped = userDefaults().getInt(key);
    if (const auto full = parse(userDefaults().getString(fullKey(key))))
        if (static_cast<std::int32_t>(*full) == wrapped)
            return *full;
    // The unsigned subtraction wraps without overflow and the cast makes it a signed distance.
    // With `now` at 2^32 + 5 and `wrapped` at -10, `ahead` is -15 and the result is 2^32 - 10.
    const auto ahead =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped) - static_cast<std::uint32_t>(now));
    return now + ahead;
}

std::int64_t millisBetween(std::int64_t then, std::int64_t now)
{
    return std::max<std::int64_t>(now - then, 0);
}

std::int64_t millisSinceStored(const std::string& key)
{
    const std::int64_t now = millisecondClock();
    // A missing moment is taken as `now`, which gives 0.
    return millisBetween(storedMoment(key, now).value_or(now), now);
}

} // namespace lolly

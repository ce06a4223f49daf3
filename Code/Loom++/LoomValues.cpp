/*
 * Reads numbers from property values and draws a random element from a collection.
 */
#include "LoomValues.h"

#include "base/Random.h"

namespace lolly {

float intValue(const Value& value)
{
    return static_cast<float>(value.toInt());
}

float floatValue(const Value& value)
{
    return value.toFloat();
}

Value randomObject(const Value& collection)
{
    if (const auto& array = collection.array(); !array.empty())
        return array[randomBelow(static_cast<int>(array.size()))];
    // An empty array also comes this way, finds no dictionary and ends as the null value.
    if (const auto& dictionary = collection.dictionary(); !dictionary.empty())
        return dictionary[randomBelow(static_cast<int>(dictionary.size()))].second;
    return {};
}

} // namespace lolly

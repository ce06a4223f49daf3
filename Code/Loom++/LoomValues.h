// Forgiving readers for the values of a property list.
#pragma once

#include "Loom++.h"
#include "files/PropertyList.h"

namespace lolly {

/// Both are 0 for anything but text.
float intValue(const Value& value);
float floatValue(const Value& value);
/// Any element of an array or value of a dictionary; the null value when there is none.
Value randomObject(const Value& collection);

} // namespace lolly

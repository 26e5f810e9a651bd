#pragma once

#include <string>

namespace Refactoring::analytics {

// A duration in the text form the analytics dashboards already hold: whole days and a point
// when there are any, hours, minutes and seconds of two digits separated by colons, then a
// point and seven digits of fraction when the seconds are not whole ("1.02:03:04.5000000").
// Negative durations start with a minus sign.
std::string TimeSpanText(double seconds);

}  // namespace Refactoring::analytics

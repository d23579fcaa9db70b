// build_stamp.h: when the programs were built, as their banners show it.
#pragma once

#include <string_view>

/// The build's time of day, "HH:MM:SS".
extern const std::string_view build_time;
/// The build's date in the form "Mmm dd yyyy", the day padded with a blank below 10.
extern const std::string_view build_date;

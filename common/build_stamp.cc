// build_stamp.cc: the build stamp. The build passes GRAVOK_BUILD_TIME and
// GRAVOK_BUILD_DATE when SOURCE_DATE_EPOCH fixes them, so builds can be reproducible;
// otherwise the compiler's own stamp of this file's compilation is used.
#include "build_stamp.h"

#ifndef GRAVOK_BUILD_TIME
#define GRAVOK_BUILD_TIME __TIME__
#endif
#ifndef GRAVOK_BUILD_DATE
#define GRAVOK_BUILD_DATE __DATE__
#endif

const std::string_view build_time = GRAVOK_BUILD_TIME;
const std::string_view build_date = GRAVOK_BUILD_DATE;

// console.h: the programs' console, which is standard output alone; nothing goes to
// standard error. Lines end with the host's own line end.
#pragma once

#include "byte_stream.h"

/// Standard output as a byte sink. Writes are buffered; the buffer is flushed at exit.
byte_sink& standard_output();

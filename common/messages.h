// messages.h: the error lines both programs print on the console.
#pragma once

#include <initializer_list>
#include <string_view>

#include "byte_stream.h"

/// "ERROR: Cannot read file %s.\n"
void report_cannot_read(byte_sink& console, std::string_view path);
/// "ERROR: Cannot write file %s.\n"
void report_cannot_write(byte_sink& console, std::string_view path);
/// "ERROR: Cannot write file %s: it is the input file.\n"
void report_is_input_file(byte_sink& console, std::string_view map_path);

/// Writes each of `texts` to the console in turn. Console output is not checked: there is
/// nowhere left to report its failure.
void print(byte_sink& console, std::initializer_list<std::string_view> texts);

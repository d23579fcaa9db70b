// wildcard.h: which names a DOS file pattern matches. Pure functions over text.
#pragma once

#include <string_view>

/// True when `text` holds "*" or "?".
bool has_wildcards(std::string_view text);

/// True when file name `name` matches `pattern` (both final components) as DOS matches
/// them, ignoring case. Each is split at its last dot into a name part and an extension
/// part; a pattern without a dot matches only names without an extension. In each part
/// "*" matches the rest of the part (what follows it in the part is ignored) and "?"
/// matches one character, or nothing at the end of the part.
bool dos_wildcard_match(std::string_view pattern, std::string_view name);

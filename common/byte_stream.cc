// byte_stream.cc: the in-memory byte source.
#include "byte_stream.h"

#include <algorithm>
#include <cstring>

// Copies what is left, up to the buffer's size; once everything has been read, n is 0, the end
// signal. It never reports an error.
std::optional<std::size_t> memory_source::read(std::span<char> buffer) {
  const std::size_t n = std::min(buffer.size(), bytes_.size() - pos_);
  if (n > 0) std::memcpy(buffer.data(), bytes_.data() + pos_, n);
  pos_ += n;
  return n;
}

// byte_stream.h: raw byte input and output behind two small interfaces, so the
// conversions run over host files and over memory alike (tests and fuzzers use memory).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

class byte_source {
 public:
  virtual ~byte_source() = default;
  /// Reads up to `buffer.size()` bytes as stored. The count read, 0 at the end, or
  /// nothing after a read error.
  [[nodiscard]] virtual std::optional<std::size_t> read(std::span<char> buffer) = 0;
  /// Back to the first byte; false when that fails.
  [[nodiscard]] virtual bool rewind() = 0;
};

class byte_sink {
 public:
  virtual ~byte_sink() = default;
  /// Writes all of `bytes`; false when that fails.
  [[nodiscard]] virtual bool write(std::string_view bytes) = 0;
};

/// A copy of some bytes, read from the start.
class memory_source final : public byte_source {
 public:
  explicit memory_source(std::string bytes) : bytes_(std::move(bytes)) {}
  std::optional<std::size_t> read(std::span<char> buffer) override;
  bool rewind() override {
    pos_ = 0;
    return true;
  }

 private:
  std::string bytes_;
  std::size_t pos_ = 0;
};

/// Collects what is written in `bytes`.
class memory_sink final : public byte_sink {
 public:
  bool write(std::string_view data) override {
    bytes += data;
    return true;
  }
  std::string bytes;
};

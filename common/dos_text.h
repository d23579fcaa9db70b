// dos_text.h: DOS text rules over raw bytes, done by us on every host so no host's own
// text mode takes part. Reading drops every carriage return, ends a line at its line feed
// and ends the input at the first Ctrl-Z; writing turns every line feed into CR LF.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "byte_stream.h"

constexpr char ctrl_z = '\x1a';

/// Reads DOS text from a byte source, a line at a time.
class text_reader {
 public:
  /// `keep_whole`: while the decoded text from the first byte on is no longer than this,
  /// it stays buffered, so a rewind reads nothing again.
  explicit text_reader(byte_source& source, std::size_t keep_whole = 0);

  /// The next line: the characters up to and including the next line feed, but at most
  /// `max_chars` of them, so a longer line arrives in pieces; a last line without a line
  /// feed comes without one. Nothing at the end of the text or after a read error (a line
  /// interrupted by the error is lost too). The view lasts until the next call.
  [[nodiscard]] std::optional<std::string_view> read_line(std::size_t max_chars);

  /// The next line whose first characters equal `prefix` ignoring the case of "a" to "z",
  /// as read_line(max_chars) would deliver it; the lines before it are skipped. Nothing
  /// when no further line has the prefix, or when it is empty or longer than max_chars.
  /// Much faster than reading every line when such lines are rare.
  [[nodiscard]] std::optional<std::string_view> next_line_with_prefix(std::string_view prefix, std::size_t max_chars);

  /// Back to the first byte; an end or a read error met earlier no longer counts.
  /// False when the source cannot rewind.
  [[nodiscard]] bool rewind();

 private:
  enum class input { open, ended, at_ctrl_z, failed };
  // Decodes the next block of the source onto the end of `text_`; false when nothing more
  // can come (end, Ctrl-Z, or a read error).
  bool fill();

  // A growable block of bytes that is never filled with zeros first (a level file is
  // megabytes, read a block at a time).
  class byte_buffer {
   public:
    char* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    /// Room for `n` more bytes behind size(), which set_size() then takes in.
    char* reserve_tail(std::size_t n);
    void set_size(std::size_t n) { size_ = n; }
    void erase_front(std::size_t n);

   private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0, capacity_ = 0;
  };

  byte_source* source_;
  std::size_t keep_whole_;
  byte_buffer text_;  // decoded text; what is not yet handed out starts at pos_
  std::size_t pos_ = 0;
  bool whole_ = true;  // text_ begins at the first byte of the input
  input state_ = input::open;
};

/// Writes DOS text to a byte sink through a buffer, every line feed as CR LF.
class text_writer {
 public:
  explicit text_writer(byte_sink& sink);
  text_writer(const text_writer&) = delete;
  text_writer& operator=(const text_writer&) = delete;
  /// Writes out what is left; its result is lost, so the normal path calls flush().
  ~text_writer();

  void put(std::string_view text);
  void put(char c);

  /// Writes out the buffer. False when this or any earlier write failed.
  [[nodiscard]] bool flush();

 private:
  void write_out();

  byte_sink* sink_;
  std::string buffer_;
  bool failed_ = false;
};

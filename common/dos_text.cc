// dos_text.cc: DOS text reading and writing.
#include "dos_text.h"

#include <cstring>
#include <span>

namespace {

constexpr std::size_t block_bytes = 64 * 1024;

// Appends `raw` to `out` without its carriage returns.
void append_without_cr(std::string& out, std::string_view raw) {
  while (!raw.empty()) {
    const void* cr = std::memchr(raw.data(), '\r', raw.size());
    const std::size_t n = cr ? static_cast<const char*>(cr) - raw.data() : raw.size();
    out.append(raw.data(), n);
    raw.remove_prefix(cr ? n + 1 : n);
  }
}

}  // namespace

text_reader::text_reader(byte_source& source, std::size_t keep_whole)
    : source_(&source), keep_whole_(keep_whole), raw_(block_bytes, '\0') {}

bool text_reader::fill() {
  if (state_ != input::open) return false;
  if (pos_ > 0 && (!whole_ || text_.size() + block_bytes > keep_whole_)) {
    text_.erase(0, pos_);
    pos_ = 0;
    whole_ = false;
  }
  const std::optional<std::size_t> got = source_->read(std::span<char>(raw_));
  if (!got) {
    state_ = input::failed;
    return false;
  }
  if (*got == 0) {
    state_ = input::ended;
    return false;
  }
  std::string_view block(raw_.data(), *got);
  if (const void* z = std::memchr(block.data(), ctrl_z, block.size())) {
    block = block.substr(0, static_cast<const char*>(z) - block.data());
    state_ = input::at_ctrl_z;
  }
  append_without_cr(text_, block);
  return true;
}

std::optional<std::string_view> text_reader::read_line(std::size_t max_chars) {
  if (max_chars == 0) return std::nullopt;
  for (;;) {
    if (state_ == input::failed) return std::nullopt;
    const std::size_t available = text_.size() - pos_;
    const std::size_t look = std::min(available, max_chars);
    const char* start = text_.data() + pos_;
    std::size_t n = 0;
    if (const void* lf = std::memchr(start, '\n', look))
      n = static_cast<const char*>(lf) - start + 1;
    else if (available >= max_chars)
      n = max_chars;
    else if (!fill() && state_ != input::failed)
      n = available;  // the last line, without a line feed
    else
      continue;
    if (n == 0) return std::nullopt;
    pos_ += n;
    return std::string_view(text_.data() + pos_ - n, n);
  }
}

std::optional<std::string_view> text_reader::next_line_starting_with(char first, std::size_t max_chars) {
  if (max_chars == 0) return std::nullopt;
  // pos_ always stands at the start of a line or of a piece of a long line. A character
  // `first` starts a piece when its distance from the start of its line (or from pos_,
  // when no line feed lies between) is a multiple of max_chars.
  std::size_t search = pos_;
  for (;;) {
    if (state_ == input::failed) return std::nullopt;
    const std::string_view text(text_.data(), text_.size());
    const std::size_t at = text.find(first, search);
    if (at == std::string_view::npos) {
      // No candidate here: move to the start of the last piece, then read on.
      const std::size_t lf = text.rfind('\n');
      const std::size_t line = lf == std::string_view::npos || lf < pos_ ? pos_ : lf + 1;
      pos_ = line + (text.size() - line) / max_chars * max_chars;
      search = text_.size() - pos_;  // relative, since fill() may move the text
      if (!fill()) return std::nullopt;
      search += pos_;
      continue;
    }
    const std::size_t lf = text.rfind('\n', at);
    const std::size_t line = lf == std::string_view::npos || lf < pos_ ? pos_ : lf + 1;
    if ((at - line) % max_chars == 0) {
      pos_ = at;
      return read_line(max_chars);
    }
    search = at + 1;
  }
}

bool text_reader::rewind() {
  pos_ = 0;
  if (whole_ && state_ != input::failed) {
    // Everything from the first byte is still here; only an end of file may be passed.
    if (state_ == input::ended) state_ = input::open;
    return true;
  }
  text_.clear();
  whole_ = true;
  state_ = input::open;
  return source_->rewind();
}

text_writer::text_writer(byte_sink& sink) : sink_(&sink) { buffer_.reserve(block_bytes + 2); }

text_writer::~text_writer() { write_out(); }

void text_writer::put(std::string_view text) {
  while (!text.empty()) {
    const void* lf = std::memchr(text.data(), '\n', text.size());
    const std::size_t n = lf ? static_cast<const char*>(lf) - text.data() : text.size();
    buffer_.append(text.data(), n);
    if (lf) buffer_ += "\r\n";
    text.remove_prefix(lf ? n + 1 : n);
    if (buffer_.size() >= block_bytes) write_out();
  }
}

void text_writer::put(char c) { put(std::string_view(&c, 1)); }

void text_writer::write_out() {
  if (buffer_.empty()) return;
  // After a failure nothing more is written, so the output never has a hole in it.
  if (!failed_ && !sink_->write(buffer_)) failed_ = true;
  buffer_.clear();
}

bool text_writer::flush() {
  write_out();
  return !failed_;
}

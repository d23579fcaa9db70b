// dos_text.cc: DOS text reading and writing.
#include "dos_text.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "ascii.h"

namespace {

// Large blocks: fewer system calls per megabyte of level file or map.
constexpr std::size_t block_bytes = 256 * 1024;

// Removes the carriage returns from the `size` bytes at `begin` from position `from` on,
// in place; the new size.
std::size_t drop_carriage_returns(char* begin, std::size_t size, std::size_t from) {
  const char* const end = begin + size;
  char* out = begin + from;
  const char* in = out;
  while (in < end) {
    const void* cr = std::memchr(in, '\r', static_cast<std::size_t>(end - in));
    const char* stop = cr ? static_cast<const char*>(cr) : end;
    if (out != in) std::memmove(out, in, static_cast<std::size_t>(stop - in));
    out += stop - in;
    in = cr ? stop + 1 : end;
  }
  return static_cast<std::size_t>(out - begin);
}

}  // namespace

char* text_reader::byte_buffer::reserve_tail(std::size_t n) {
  if (capacity_ - size_ < n) {
    // Twice what is asked, so a block read behind a partial line never grows it again.
    const std::size_t capacity = std::max(2 * capacity_, 2 * (size_ + n));
    auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }
  return bytes_.get() + size_;
}

void text_reader::byte_buffer::erase_front(std::size_t n) {
  if (n < size_) std::memmove(bytes_.get(), bytes_.get() + n, size_ - n);
  size_ -= n;
}

text_reader::text_reader(byte_source& source, std::size_t keep_whole)
    : source_(&source), keep_whole_(keep_whole) {}

bool text_reader::fill() {
  if (state_ != input::open) return false;
  if (pos_ > 0 && (!whole_ || text_.size() + block_bytes > keep_whole_)) {
    text_.erase_front(pos_);
    pos_ = 0;
    whole_ = false;
  }
  // Read straight onto the end of the text, then drop what DOS text leaves out.
  const std::size_t old_size = text_.size();
  const std::optional<std::size_t> got = source_->read(std::span<char>(text_.reserve_tail(block_bytes), block_bytes));
  text_.set_size(old_size + got.value_or(0));
  if (!got) {
    state_ = input::failed;
    return false;
  }
  if (*got == 0) {
    state_ = input::ended;
    return false;
  }
  if (const void* z = std::memchr(text_.data() + old_size, ctrl_z, *got)) {
    text_.set_size(static_cast<std::size_t>(static_cast<const char*>(z) - text_.data()));
    state_ = input::at_ctrl_z;
  }
  text_.set_size(drop_carriage_returns(text_.data(), text_.size(), old_size));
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
    // No buffer at all before the first read: memchr must not see a null pointer.
    if (const void* lf = look > 0 ? std::memchr(start, '\n', look) : nullptr)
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

std::optional<std::string_view> text_reader::next_line_with_prefix(std::string_view prefix, std::size_t max_chars) {
  if (prefix.empty() || prefix.size() > max_chars) return std::nullopt;
  const char first[] = {ascii_upper(prefix[0]), ascii_lower(prefix[0])};
  const std::string_view firsts(first, first[0] == first[1] ? 1 : 2);
  // pos_ always stands at the start of a line or of a piece of a long line. A candidate
  // starts a piece when its distance from the start of its line (or from pos_, when no
  // line feed lies between) is a multiple of max_chars.
  std::size_t search = pos_;
  for (;;) {
    if (state_ == input::failed) return std::nullopt;
    const std::string_view text(text_.data(), text_.size());
    const std::size_t at = firsts.size() == 1 ? text.find(firsts[0], search) : text.find_first_of(firsts, search);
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
    search = at + 1;
    if (at != pos_ && text[at - 1] != '\n') {
      const std::size_t lf = text.rfind('\n', at);
      const std::size_t line = lf == std::string_view::npos || lf < pos_ ? pos_ : lf + 1;
      if ((at - line) % max_chars != 0) continue;
    }
    if (text.size() - at >= prefix.size()) {
      // The piece is buffered far enough to compare in place; a line feed inside the
      // prefix's length means a shorter line, which cannot match.
      const std::string_view head = text.substr(at, prefix.size());
      if (head.substr(0, head.size() - 1).find('\n') != std::string_view::npos || !ascii_iequal(head, prefix)) continue;
      pos_ = at;
      return read_line(max_chars);
    }
    // The end of the buffered text: read the piece itself.
    pos_ = at;
    const auto line = read_line(max_chars);
    if (!line) return std::nullopt;
    if (line->size() >= prefix.size() && ascii_iequal(line->substr(0, prefix.size()), prefix)) return line;
    search = pos_;
  }
}

bool text_reader::rewind() {
  pos_ = 0;
  if (whole_ && state_ != input::failed) {
    // Everything from the first byte is still here; only an end of file may be passed.
    if (state_ == input::ended) state_ = input::open;
    return true;
  }
  text_.set_size(0);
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

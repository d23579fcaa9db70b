/*
 * Tests text_reader and text_writer over memory sources and sinks: CR removal, Ctrl-Z end, long
 * lines in pieces, rewind with and without a kept buffer, read errors, CR LF output. A randomized
 * test checks next_line_with_prefix against filtering every line by hand.
 */
#include "dos_text.h"

#include "ascii.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Reads until read_line returns nothing, which covers both the end of the text and a read error.
std::vector<std::string> all_lines(text_reader& reader, std::size_t max_chars) {
  std::vector<std::string> lines;
  while (const auto line = reader.read_line(max_chars)) lines.emplace_back(*line);
  return lines;
}

// A source that fails after handing out its first block.
class failing_source final : public byte_source {
 public:
  // The reader's buffer is a full block, so writing three bytes is in range. The first call hands
  // out "a\nb"; every later call fails.
  std::optional<std::size_t> read(std::span<char> buffer) override {
    if (reads_++ > 0) return std::nullopt;
    buffer[0] = 'a';
    buffer[1] = '\n';
    buffer[2] = 'b';
    return 3;
  }
  bool rewind() override {
    reads_ = 0;
    return true;
  }

 private:
  int reads_ = 0;
};

}  // namespace

TEST(TextReader, DropsCarriageReturnsAndEndsAtCtrlZ) {
  memory_source source("a\r\nb\rc\n\r\nlast\x1azz\n");
  text_reader reader(source);
  // "b\rc" loses its CR; the Ctrl-Z ends the text, so "zz\n" never shows, and "last" comes without
  // a line feed.
  EXPECT_EQ((std::vector<std::string>{"a\n", "bc\n", "\n", "last"}), all_lines(reader, 255));
  ASSERT_TRUE(reader.rewind());
  // Rewinding after a Ctrl-Z clears that state, so the text can be read again from its first line.
  EXPECT_EQ("a\n", reader.read_line(255).value());
}

TEST(TextReader, LongLinesArriveInPieces) {
  memory_source source(std::string(10, 'x') + "\n" + "yy");
  text_reader reader(source);
  // The 11 characters "xxxxxxxxxx\n" come in pieces of 4, 4 and 3.
  EXPECT_EQ((std::vector<std::string>{"xxxx", "xxxx", "xx\n", "yy"}), all_lines(reader, 4));
}

TEST(TextReader, NulIsAnOrdinaryByte) {
  const std::string text("a\0b\nc", 5);
  memory_source source(text);
  text_reader reader(source);
  EXPECT_EQ(std::string_view("a\0b\n", 4), reader.read_line(89).value());
}

// With keep 0 a rewind reads the source again; with 1 MiB the decoded text stays buffered and is
// reused.
TEST(TextReader, LinesAcrossBlocksAndRewindOfAKeptFile) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\r\n";
  for (const std::size_t keep : {std::size_t{0}, std::size_t{1} << 20}) {
    memory_source source(text);
    text_reader reader(source, keep);
    for (int pass = 0; pass < 2; ++pass) {
      const auto lines = all_lines(reader, 255);
      ASSERT_EQ(20000u, lines.size());
      EXPECT_EQ("line 19999\n", lines.back());
      ASSERT_TRUE(reader.rewind());
    }
  }
}

TEST(TextReader, ReadErrorEndsTheTextAndLosesTheBrokenLine) {
  failing_source source;
  text_reader reader(source);
  // The "b" without a line feed is lost, since the failed read ends the text.
  EXPECT_EQ((std::vector<std::string>{"a\n"}), all_lines(reader, 255));
  ASSERT_TRUE(reader.rewind());
  // The rewind clears the failure, and the source starts over.
  EXPECT_EQ("a\n", reader.read_line(255).value());
}

TEST(TextWriter, EveryLineFeedBecomesCrLf) {
  memory_sink sink;
  {
    text_writer writer(sink);
    writer.put("a\nb\r\n");
    writer.put('\n');
    EXPECT_TRUE(writer.flush());
  }
  // A CR that is already there is kept, so "\r\n" becomes "\r\r\n".
  EXPECT_EQ("a\r\nb\r\r\n\r\n", sink.bytes);
}

// next_line_with_prefix must give exactly the lines that reading every line and keeping
// those that begin with the prefix gives, long lines in pieces, buffer refills included.
TEST(TextReader, SkippingToALineAgreesWithReadingEveryLine) {
  // A fixed seed, so every run checks the same texts.
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    std::string text;
    while (text.size() < 150000) {
      // Most lines are short; about a third are up to 699 characters, longer than both max_chars
      // values, so they arrive in pieces.
      const std::size_t length = random() % 3 == 0 ? random() % 700 : random() % 30;
      for (std::size_t i = 0; i < length; ++i) {
        // Mostly "a", "b" and "c", with rare "[", CR, "A" and line feeds inside a line.
        const unsigned pick = random() % 40;
        text += pick == 0 ? '[' : pick == 1 ? '\r' : pick == 2 ? 'A' : pick == 3 ? '\n' : static_cast<char>('a' + pick % 3);
      }
      text += '\n';
    }
    // Every fifth round a Ctrl-Z cuts the text somewhere.
    if (round % 5 == 4) text[random() % text.size()] = ctrl_z;
    for (const std::size_t max_chars : {std::size_t{255}, std::size_t{7}}) {
      // The prefixes mix cases, and one ends in a line feed.
      for (const std::string_view prefix : {"[", "[a", "[Ab", "a", "[a\n", "[aaaaaa"}) {
        SCOPED_TRACE(std::to_string(round) + " max " + std::to_string(max_chars) + " prefix " + std::string(prefix));
        memory_source all_source(text), skip_source(text);
        // Odd rounds keep 1 MiB buffered, so both ways of dropping the text already handed out are
        // exercised.
        text_reader all(all_source), skip(skip_source, round % 2 ? 1 << 20 : 0);
        std::vector<std::string> expected, got;
        while (const auto line = all.read_line(max_chars))
          if (line->size() >= prefix.size() && ascii_iequal(line->substr(0, prefix.size()), prefix))
            expected.emplace_back(*line);
        while (const auto line = skip.next_line_with_prefix(prefix, max_chars)) got.emplace_back(*line);
        ASSERT_EQ(expected, got);
      }
    }
  }
}

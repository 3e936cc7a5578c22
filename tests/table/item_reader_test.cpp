#include "table/item_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/byte_source.h"

namespace veldrix::table {
namespace {

// Every text item of `bytes` until the reader has nothing left.
std::vector<std::string> Items(const std::string& bytes) {
  MemoryByteSource source(bytes);
  ItemReader reader(source);
  // The cap of 100 in the loop below keeps a reader that never reports its end from hanging the
  // test; the longest case yields six items.
  std::vector<std::string> items;
  while (!reader.AtEnd() && items.size() < 100) items.push_back(reader.ReadItem());
  return items;
}

using Strings = std::vector<std::string>;

TEST(ItemReaderTest, SplitsAtCommasAndEveryKindOfLineEnd) {
  // The NUL case passes explicit lengths because a string made from a plain literal would stop at
  // the \0. The literal with \x1A is split so that the b after it is not read as another hex
  // digit.
  const std::pair<std::string, Strings> cases[] = {
      {"a, b,c\r\nd\ne\rf", {"a", "b", "c", "d", "e", "f"}},
      {"  lead,trail  ,\t tab\r\n", {"lead", "trail", "tab"}},
      {"a,,b", {"a", "", "b"}},
      {"a,  \r\nb", {"a", "", "b"}},
      {"\"x, y z\" , next", {"x, y z", "next"}},
      {"\"two\r\nlines\",z", {"two\r\nlines", "z"}},
      {"\"q\"rest,z", {"q", "rest", "z"}},  // text after the closing quote is a new item
      {"\"open to the end", {"open to the end"}},
      {"in\"side\",z", {"in\"side\"", "z"}},  // a quote inside an item is ordinary
      {"a\x1A"
       "b,c",
       {"a"}},  // Ctrl+Z ends the file
      {std::string("n\0l,z", 5), {std::string("n\0l", 3), "z"}},
      {"", {}},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(Items(bytes), expected) << bytes;
}

TEST(ItemReaderTest, NumberItemsEndAtBlanksAndRound) {
  // 4.5 and 5.5 lie halfway and go to the even neighbours 4 and 6. The x is no number and gives 0,
  // the quoted 7 still counts, and 99999999999 saturates at 2147483647.
  MemoryByteSource source("2 3, 4.5\r\n5.5,x, \"7\"\r\n1E9 99999999999");
  ItemReader reader(source);
  std::vector<int32_t> numbers;
  while (!reader.AtEnd()) numbers.push_back(reader.ReadNumberItem());
  EXPECT_EQ(numbers, (std::vector<int32_t>{2, 3, 4, 6, 0, 7, 1000000000, 2147483647}));
  EXPECT_FALSE(reader.read_past_end());
}

TEST(ItemReaderTest, LinesAndItemsMixOnOneStream) {
  // ReadItem takes the separator with it: after 0 the comma is gone, so ReadLine gives 15, and
  // after V the line end is gone, so ReadLine gives the next line and not an empty rest. ReadLine
  // keeps quotes.
  MemoryByteSource source("0,15\r\nV\r\n\"s\"\r\nlast");
  ItemReader reader(source);
  EXPECT_EQ(reader.ReadItem(), "0");
  EXPECT_EQ(reader.ReadLine(), "15");
  EXPECT_EQ(reader.ReadItem(), "V");
  EXPECT_EQ(reader.ReadLine(), "\"s\"");
  EXPECT_EQ(reader.ReadLine(), "last");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_FALSE(reader.read_past_end());
  EXPECT_EQ(reader.ReadLine(), "");
  EXPECT_TRUE(reader.read_past_end());
}

TEST(ItemReaderTest, AnItemAskedForAtTheEndIsNoted) {
  MemoryByteSource source("a, ");
  ItemReader reader(source);
  EXPECT_EQ(reader.ReadItem(), "a");
  EXPECT_FALSE(reader.read_past_end());
  EXPECT_EQ(reader.ReadItem(), "");
  EXPECT_TRUE(reader.read_past_end());
}

TEST(ItemReaderTest, OverlongItemsAreCutButTheFollowingItemsStayInStep) {
  const std::string huge(3 << 20, 'x');
  MemoryByteSource source(huge + ",after\r\n\"" + huge + "\",z\r\n" + huge + "\r\nline");
  ItemReader reader(source);
  EXPECT_EQ(reader.ReadItem().size(), ItemReader::kMaxReadBytes);
  EXPECT_EQ(reader.ReadItem(), "after");
  EXPECT_EQ(reader.ReadItem().size(), ItemReader::kMaxReadBytes);
  EXPECT_EQ(reader.ReadItem(), "z");
  EXPECT_EQ(reader.ReadLine().size(), ItemReader::kMaxReadBytes);
  EXPECT_EQ(reader.ReadLine(), "line");
}

// An endless source (a device picked by mistake) ends at the size bound.
class EndlessSource final : public ByteSource {
 public:
  size_t Read(uint8_t* buffer, size_t capacity) override {
    // The pattern restarts with each buffer, so an item across the join can have another length
    // than six; the test therefore checks a range.
    for (size_t i = 0; i < capacity; ++i) buffer[i] = (i % 7 == 6) ? ',' : 'C';
    return capacity;
  }
};

TEST(ItemReaderTest, AnEndlessSourceEndsAtTheSizeBound) {
  EndlessSource source;
  ItemReader reader(source);
  size_t items = 0;
  while (!reader.AtEnd()) {
    reader.ReadItem();
    ++items;
  }
  // About one item in seven bytes of the bound, and then no more.
  EXPECT_GT(items, ItemReader::kMaxFileBytes / 8);
  EXPECT_LT(items, ItemReader::kMaxFileBytes / 6);
}

}  // namespace
}  // namespace veldrix::table

// The rows-and-columns helpers the look-alike pass and the structure reader share, against plain
// readings of the same text: every byte's line bounds within and beyond a reach, delimiters
// counted with and without quotes, and every cell's start.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "normalize/table_rows.hpp"

namespace norvane::table_rows {
namespace {

constexpr std::size_t npos = std::string_view::npos;

std::size_t plain_line_start(std::string_view s, std::size_t i, std::size_t reach) {
  for (std::size_t k = i; k > 0; --k) {
    if (i - k >= reach) return npos;
    if (s[k - 1] == '\n') return k;
  }
  return reach != kAnyReach && i > reach ? npos : 0;
}

std::size_t plain_line_end(std::string_view s, std::size_t i, std::size_t reach) {
  for (std::size_t k = i; k < s.size(); ++k) {
    if (k - i >= reach) return npos;
    if (s[k] == '\n') return k;
  }
  return reach != kAnyReach && s.size() - i > reach ? npos : s.size();
}

TEST(TableRows, LineBoundsAgreeWithAPlainReadingAtEveryByteAndReach) {
  std::mt19937 rng(7);
  const std::string_view alphabet = "ab\n|,\t\"";
  for (int round = 0; round < 200; ++round) {
    std::string s(rng() % 40, ' ');
    for (char& c : s) c = alphabet[rng() % alphabet.size()];
    for (std::size_t reach : {std::size_t{1}, std::size_t{3}, std::size_t{8}, kAnyReach})
      for (std::size_t i = 0; i <= s.size(); ++i) {
        EXPECT_EQ(line_start(s, i, reach), plain_line_start(s, i, reach)) << s << " at " << i;
        EXPECT_EQ(line_end(s, i, reach), plain_line_end(s, i, reach)) << s << " at " << i;
      }
  }
}

TEST(TableRows, DelimitersAreCountedOutsideQuotesOrEverywhere) {
  const std::string_view row = R"(이름,"2,430",연락처,비고)";
  EXPECT_EQ(count_delimiters(row, 0, row.size(), ','), 3u);
  EXPECT_EQ(count_delimiters(row, 0, row.size(), ',', kNoQuote), 4u);
  EXPECT_EQ(count_delimiters(row, 0, row.size(), ',', '"', 2), 2u);
  EXPECT_EQ(count_delimiters(row, 0, 0, ','), 0u);
}

TEST(TableRows, ACellStartsPastAsManyDelimitersAsItsColumn) {
  const std::string_view head = "번호|성명|생년월일|";
  EXPECT_EQ(cell_start(head, 0, '|'), 0u);
  EXPECT_EQ(head.substr(cell_start(head, 1, '|'), 6), "성명");
  EXPECT_EQ(head.substr(cell_start(head, 2, '|')), "생년월일|");
  EXPECT_EQ(cell_start(head, 3, '|'), head.size());
  EXPECT_EQ(cell_start(head, 4, '|'), npos);
  EXPECT_EQ(cell_start("", 1, '|'), npos);
}

}  // namespace
}  // namespace norvane::table_rows

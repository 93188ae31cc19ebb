// Reading a text's rows and columns: a line's bounds around a byte, the delimiters of a row
// before a byte (its cell's column) and the start of a row's cell by its column. The look-alike
// pass reads a value's column header with them, and so does the structure reader.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace norvane::table_rows {

inline constexpr std::size_t kAnyReach = std::string_view::npos;
// A quote character no row holds: delimiters are counted wherever they stand.
inline constexpr char kNoQuote = '\0';

// The start of the line holding byte i, looked for at most `reach` bytes back; npos when none is
// that near (the text's start is a line's start).
inline std::size_t line_start(std::string_view s, std::size_t i, std::size_t reach = kAnyReach) {
  const std::size_t low = i > reach ? i - reach : 0;
  if (const void* nl = memrchr(s.data() + low, '\n', i - low))
    return static_cast<std::size_t>(static_cast<const char*>(nl) - s.data()) + 1;
  return low == 0 ? 0 : std::string_view::npos;
}

// The end of the line holding byte i (its line break, or the text's end), looked for at most
// `reach` bytes on; npos when none is that near.
inline std::size_t line_end(std::string_view s, std::size_t i, std::size_t reach = kAnyReach) {
  const std::size_t high = reach >= s.size() - i ? s.size() : i + reach;
  if (const void* nl = std::memchr(s.data() + i, '\n', high - i))
    return static_cast<std::size_t>(static_cast<const char*>(nl) - s.data());
  return high == s.size() ? high : std::string_view::npos;
}

// Delimiters in [from, to) outside `quote` ("2,430" is one field; kNoQuote: none is quoted),
// counted up to `enough` at most (a caller asking whether there are that many reads no further).
inline std::size_t count_delimiters(std::string_view s, std::size_t from, std::size_t to, char delim,
                                    char quote = '"', std::size_t enough = std::string_view::npos) {
  std::size_t count = 0;
  bool quoted = false;
  for (std::size_t k = from; k < to && count < enough; ++k) {
    if (quote != kNoQuote && s[k] == quote) quoted = !quoted;
    else if (s[k] == delim && !quoted) ++count;
  }
  return count;
}

// The start of cell `column` (counted from 0) of `row`, past that many delimiters; npos when the
// row has fewer cells.
inline std::size_t cell_start(std::string_view row, std::size_t column, char delim) {
  std::size_t at = 0;
  for (; column > 0; --column) {
    at = row.find(delim, at);
    if (at == std::string_view::npos) return at;
    ++at;
  }
  return at;
}

}  // namespace norvane::table_rows

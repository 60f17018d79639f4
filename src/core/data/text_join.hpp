#pragma once
// Texts put together in one allocation: the grid cells and bet texts are
// built for every runner of every race computed, and a chain of + allocates
// at nearly every step.
#include <initializer_list>
#include <string>
#include <string_view>

namespace orvane {

inline std::string JoinText(std::initializer_list<std::string_view> pieces) {
  size_t size = 0;
  for (const std::string_view piece : pieces) size += piece.size();
  std::string text;
  text.reserve(size);
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

}  // namespace orvane

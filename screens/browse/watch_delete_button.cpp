/*
 * Maps a delete button's actor name to its row and a row to its list entry, giving none instead of
 * reading past either end.
 */
#include "screens/browse/watch_delete_button.h"

#include <iterator>

std::optional<size_t> DeleteButtonRow(const std::string& name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
  // Only one digit is read.
  const char digit = name[prefix.size()];
  if (digit < '0' || digit > '9') return std::nullopt;
  return static_cast<size_t>(digit - '0');
}

const ActorPtr* EntryAt(const std::list<ActorPtr>& list, size_t n) {
  if (n >= list.size()) return nullptr;
  return &*std::next(list.begin(), static_cast<std::ptrdiff_t>(n));
}

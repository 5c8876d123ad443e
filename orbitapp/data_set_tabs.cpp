/*
 * Names tab actors and finds a data set's tab by walking the parallel name and tab lists side by
 * side.
 */
#include "orbitapp/data_set_tabs.h"

#include <cstdio>

std::string DataSetTabActor(const std::u16string& data_set) {
  // Every unit in hex: distinct names give distinct actors, whatever they hold.
  std::string name = "DataSetTab:";
  // Four hex digits per UTF-16 unit, the buffer holding the terminator too: u"AB" gives
  // "DataSetTab:00410042".
  for (char16_t unit : data_set) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
    name += hex;
  }
  return name;
}

ActorPtr DataSetTabOf(const std::list<std::u16string>& names, const std::list<ActorPtr>& tabs,
                      const std::u16string& data_set) {
  auto tab = tabs.begin();
  // Stops at the end of the shorter list; the first matching name wins.
  for (auto name = names.begin(); name != names.end() && tab != tabs.end(); ++name, ++tab) {
    if (*name == data_set) return *tab;
  }
  return nullptr;
}

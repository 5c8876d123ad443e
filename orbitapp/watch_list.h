#pragma once
#include <list>
#include <map>
#include <optional>
#include <string>

#include "engine/actor.h"
#include "webservice/document_records.h"

// Rules of the watch list shared by the application object and the screens.

// Printed for a planet that lacks the search attribute (its code).
inline constexpr char kNoAttributeWarning[] = "Warning....No Attribute\n";
// The same, where a data set is left, updated or reset.
inline constexpr char kNoAttributeFoundWarning[] = "Warning..!!! No attribute found\n";

class CPlanetComponent;

// The planet's code: the value of its attribute `search_attribute`. None for
// the centre and for a planet without attributes, and, after printing the
// warning, for a planet without that attribute.
const std::u16string* WatchCodeOf(const CPlanetComponent& planet, const std::u16string& search_attribute,
                                  const char* warning);

// Two watch codes are the same when they are equal without their white space
// (platform::IsWideSpace), the space Config.txt's writer removes from them.
bool SameWatchCode(const std::u16string& a, const std::u16string& b);

// For the empty entry at `position` of the watch list, the index of its code
// and names in the saved view's missing lists (`missing_count` long): the
// k-th empty entry goes with the k-th element. None when the entry is not
// empty or the lists have no element for it.
std::optional<size_t> MissingEntryIndex(const std::list<ActorPtr>& watch_list, size_t position, size_t missing_count);

// The key of the string table whose English text is "Code" (any case): the
// attribute that holds a stock's code. The first in key order wins; empty when none.
std::u16string CodeAttributeIn(const std::map<std::u16string, LocalizedText>& string_table);

// The name of a watch row's actor: the prefix and the row digit ("WatchedPlanet0").
std::string WatchRowActor(const char* prefix, size_t row);

// Shows a watch row: its click target "WatchedPlanet" + row (drawn by the
// overlay texts, so without its quad) and its delete button.
void ShowWatchRow(size_t row);

// Whether the selected planet can be watched: picking has shown its ring, and
// it is a stock (the centre has no stock code).
bool IsWatchCandidate(const ActorPtr& planet);

// Whether the planet may be added: a watch candidate not on the list yet.
bool CanAddToWatchList(const ActorPtr& planet, const std::list<ActorPtr>& watch_list);

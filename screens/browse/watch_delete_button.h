#pragma once
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/actor.h"

// The row number that follows a delete button's prefix ("WatchedDeleteBtn2"
// gives 2); none when the name does not go on with a decimal digit.
std::optional<size_t> DeleteButtonRow(const std::string& name, std::string_view prefix);

// Entry n of a list, or none when the list is shorter.
const ActorPtr* EntryAt(const std::list<ActorPtr>& list, size_t n);

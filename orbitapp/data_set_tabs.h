#pragma once
#include <list>
#include <string>

#include "engine/actor.h"
#include "orbitapp/sprites.h"

// The title tabs of the data sets, one per entry of m_DataSetNames, standing
// at the same place in m_DataSetTabs.

// The tab of the data set shown, and of every other one ("Sheet.png", method 2).
inline constexpr AtlasRect TAB_RECT_CURRENT = {0, 301, 169, 338};
inline constexpr AtlasRect TAB_RECT_OTHER = {0, 350, 169, 387};
inline constexpr float kDataSetTabWidth = 4.3461f;
inline constexpr float kDataSetTabHeight = 0.9515f;

// A tab actor's name. Data-set names come from the service, so the name is
// kept apart from every other actor's and from other data sets' names (two
// names that narrow alike stay distinct); look tabs up by data set through
// DataSetTabOf, never by a narrowed name.
std::string DataSetTabActor(const std::u16string& data_set);

// The tab of the data set, or none when it has no tab.
ActorPtr DataSetTabOf(const std::list<std::u16string>& names, const std::list<ActorPtr>& tabs,
                      const std::u16string& data_set);

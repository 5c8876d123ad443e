#pragma once
#include <string>

#include "tools/demo_service/localized_text.h"
#include "tools/demo_service/sample_market.h"

namespace demo_service {

// The data set served as "textforms": the stocks of "techleaders" written in
// the other forms the client's reader accepts, so that the end-to-end tests
// meet them: sizes, distances and velocities as texts, the centre's size as a
// text whose leading digits count ("60.9 units" is 60), the stock arrays grouped
// in an object by first category, members in another order, members the
// reader ignores, and the whole document indented.
inline constexpr char kTextFormsDataSetName[] = "textforms";
inline constexpr char kTextFormsSourceName[] = "techleaders";
// Listed in the table of contents next to its source.
inline constexpr char kTextFormsTocKey[] = "dataset9";
inline const LocalizedText kTextFormsTitle = {"Tech Leaders (text forms)", "科技龍頭 (文字)", "科技龙头 (文字)"};

std::string TextFormsDocument(const DataSetRecord& dataSet);

}  // namespace demo_service

/*
 * Maps a legend group's name to the texts it owns in a LegendSet; Texts takes the count from the
 * array's size.
 */
#include "webservice/dataset_header.h"

namespace dataset_header {

namespace {

template <size_t N>
LegendTexts Texts(std::array<LocalizedText, N>& group) {
  return {group.data(), N};
}

}  // namespace

LegendTexts LegendGroup(LegendSet& legends, std::u16string_view name) {
  if (name == u"innercolor") return Texts(legends.m_InnerColourLegend);
  if (name == u"outercolor") return Texts(legends.m_OuterColourLegend);
  if (name == u"size") return Texts(legends.m_SizeLegend);
  if (name == u"distance") return Texts(legends.m_DistanceLegend);
  if (name == u"velocity") return Texts(legends.m_VelocityLegend);
  // Unknown names give a null pointer, which ReadLegends skips.
  return {nullptr, 0};
}

}  // namespace dataset_header

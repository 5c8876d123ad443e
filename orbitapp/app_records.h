#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "orbitapp/filter_bits.h"
#include "webservice/document_records.h"

// The value records the application object keeps besides the document
// records of the web service: a data set's saved view with its planet cache,
// and a watched stock's delayed quote. Plain values: copies are deep.

// One planet as a data set's saved view keeps it, enough to rebuild the
// planet without the document. The first five fields are written whenever a
// record is filled, so they start unset.
struct PlanetRecord {
  FilterBits m_ColourBits;
  FilterBits m_CategoryBits;
  float m_fAngle;
  float m_fAngularSpeed;
  float m_fSize;
  uint8_t m_CoreColour[4] = {0, 0, 0, 0};   // first vertex of "ZInner": red, green, blue, alpha
  uint8_t m_CrustColour[4] = {0, 0, 0, 0};  // first vertex of "Default"
  float m_PositionX = 0.0f;
  float m_PositionY = 0.0f;
  std::u16string m_EnglishName;
  std::u16string m_SimplifiedName;
  std::u16string m_TraditionalName;
  std::string m_StockCode;
  std::vector<std::string> m_Categories;
  std::map<std::u16string, std::u16string> m_Attributes;
};

// The saved view of one data set: what survives a switch to another data set
// and back, and the watch list that Config.txt stores.
struct DataSetViewState {
  float m_ZoomLevel = 0.0f;
  float m_MinSizeFilter = 0.0f;
  float m_MinDistanceFilter = 0.0f;
  float m_MaxPlanetSize = 0.0f;
  float m_PlanetSizeLimit = 0.0f;
  float m_OrbitSpeedFactor = 0.0f;
  float m_MaxPlanetDistance = 0.0f;
  FilterBits m_CategoryMask;
  FilterBits m_ColourMask;
  int32_t m_DirectionMask = 0;
  std::string m_SelectedPlanetName;  // English name, each unit narrowed to its low byte
  std::u16string m_SearchAttribute;
  float m_CameraX = 0.0f;
  float m_CameraY = 0.0f;
  std::vector<uint32_t> m_CoreColours;
  std::vector<uint32_t> m_CrustColours;
  std::vector<std::string> m_CategoryNames;
  std::vector<PlanetRecord> m_PlanetCache;  // "Planet0", the centre, first
  // The watch list in entry order, empty entries included (what Config.txt stores).
  std::vector<std::u16string> m_WatchCodes;
  std::vector<LocalizedText> m_WatchNames;
  // Code and names of each empty watch entry: the k-th empty entry of the
  // watch list goes with the k-th element.
  std::vector<std::u16string> m_MissingWatchCodes;
  std::vector<LocalizedText> m_MissingWatchNames;
  int32_t m_LeftPanelFolded = 0;
  int32_t m_RightPanelFolded = 0;
  int32_t m_BottomPanelFolded = 0;
  std::map<std::string, int32_t> m_CheckStates;
  std::map<std::string, int32_t> m_AppliedCheckStates;
  float m_DistanceSliderX = 0.0f;
  float m_SpeedSliderX = 0.0f;
  float m_SizeSliderX = 0.0f;
  uint8_t m_RingShown = 0;
  // 1: the planet cache must not be used; the next switch downloads again.
  uint8_t m_NeedsDownload = 1;
};

// One watched stock's delayed quote, as the watch page reads and keeps it.
struct QuoteRow {
  std::string m_UpdateTime;
  std::string m_Code;
  std::string m_Low;
  std::string m_Nominal;
  std::string m_Change;
  std::string m_High;
  std::string m_Turnover;
  int m_ChartTexture = 0;  // 0: no chart
};

#include <cstdio>
#include <ctime>

#include "orbitapp/planet_component.h"
#include "orbitapp/sarvane.h"
#include "platform/allocator_settings.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/json_validate.h"
#include "webservice/request_address.h"

namespace {

// Runs `work` and prints "Time to <what> <seconds>" in whole calendar seconds.
template <typename Work>
auto Timed(const char* what, Work&& work) {
  const std::time_t before = std::time(nullptr);
  auto result = work();
  std::printf("Time to %s %.2lf\n", what, std::difftime(std::time(nullptr), before));
  std::fflush(stdout);
  return result;
}

// The data set's document; none when the answer failed or is no valid JSON.
std::optional<std::u16string> DownloadDataSetText(const std::u16string& name) {
  bool found_valid = false;
  std::u16string text =
      Timed("DownloadWebContentEnc", [&] { return DownloadWebContentEnc(DataSetAddress(name), &found_valid); });
  if (IsFailedAnswer(text) || !(found_valid || IsValidJsonText(text))) return std::nullopt;
  return text;
}

}  // namespace

bool CSarvane::LoadFirstDataSet() {
  const std::optional<std::u16string> first = ParseToc(HttpGetTrimmed(DocumentAddress(Constants::PATH_TOC_WIN_E)));
  if (!first) return false;
  m_CurrentDataSet = *first;
  std::optional<std::u16string> text = DownloadDataSetText(m_CurrentDataSet);
  if (!text) return false;

  // The ring goes first, under the planets; the timing covers the reading
  // of the document and the making of its planets only.
  PlanetNameCounter = 0;
  CreateOrbitRing();
  m_CurrentTradingView = m_CurrentDataSet;
  const bool read = Timed("CustomParse", [&] {
    std::optional<DataSetContent> content = ReadDataSetDocument(*text);
    if (content) CustomParse(std::move(*content));
    return content.has_value();
  });
  text.reset();
  // The downloaded document and the reader's temporaries.
  platform::ReleaseFreedMemory();
  if (!read) {
    DestroyActor("Orbit");
    return false;
  }
  m_SarvaneStateMap[m_CurrentDataSet] = DataSetViewState();
  return true;
}

#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "tools/demo_service/sample_market.h"

namespace demo_service {

// A data set's document as sent: plain JSON and its encrypted form.
struct DataSetBodies {
  std::shared_ptr<const std::string> plainJson;
  std::shared_ptr<const std::string> encrypted;
};

// Builds each data set's document on first request and keeps it, so that a
// large data set costs its generation once.
class DataSetStore {
 public:
  DataSetStore(const SampleMarket& market, std::string contentKey);

  // Null for a name the market does not have.
  std::shared_ptr<const DataSetBodies> Find(const std::string& name);

 private:
  const SampleMarket& m_Market;
  std::string m_ContentKey;
  std::mutex m_Mutex;
  std::map<std::string, std::shared_ptr<const DataSetBodies>> m_Built;
};

}  // namespace demo_service

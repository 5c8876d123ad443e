/*
 * Caches each data set's plain and encrypted document under the name it was requested by, building
 * both the first time that name is asked for. The text-forms name is looked up in the market under
 * its source name but cached under its own name, so the two documents stay apart.
 */
#include "tools/demo_service/dataset_store.h"

#include "tools/demo_service/content_cipher.h"
#include "tools/demo_service/dataset_document.h"
#include "tools/demo_service/dataset_text_forms.h"

namespace demo_service {

DataSetStore::DataSetStore(const SampleMarket& market, std::string contentKey)
    : m_Market(market), m_ContentKey(std::move(contentKey)) {}

std::shared_ptr<const DataSetBodies> DataSetStore::Find(const std::string& name) {
  const bool textForms = name == kTextFormsDataSetName;
  const DataSetRecord* dataSet = m_Market.FindDataSet(textForms ? kTextFormsSourceName : name);
  if (!dataSet) return nullptr;
  std::lock_guard<std::mutex> lock(m_Mutex);
  // The market lookup runs before the lock, so unknown names never get a map entry. operator[]
  // inserts a null pointer that is filled below while the lock is still held, so concurrent
  // callers wait and each name is built once.
  auto& built = m_Built[name];
  if (!built) {
    auto plain = std::make_shared<const std::string>(textForms ? TextFormsDocument(*dataSet) : DataSetDocument(*dataSet));
    auto encrypted = std::make_shared<const std::string>(EncryptContent(*plain, m_ContentKey));
    built = std::make_shared<const DataSetBodies>(DataSetBodies{std::move(plain), std::move(encrypted)});
  }
  return built;
}

}  // namespace demo_service

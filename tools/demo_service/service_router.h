#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tools/demo_service/account_documents.h"
#include "tools/demo_service/commentary_rotation.h"
#include "tools/demo_service/dataset_store.h"
#include "tools/demo_service/feed_documents.h"
#include "tools/demo_service/picture_catalogue.h"
#include "tools/demo_service/quote_forms.h"
#include "tools/demo_service/sample_market.h"
#include "tools/demo_service/service_config.h"
#include "tools/demo_service/token_registry.h"

namespace demo_service {

// One answer of the service.
struct Answer {
  int status = 200;
  std::string contentType;
  std::shared_ptr<const std::string> body;
};

Answer MakeAnswer(int status, std::string contentType, std::string body);

// Changes to the regular answers that fault modes ask for.
struct AnswerVariant {
  bool plainDataSet = false;
  VersionOffer version = VersionOffer::Current;
  bool refuseLogon = false;
  FeedForm feedForm = FeedForm::Regular;
  QuoteForm quoteForm = QuoteForm::Regular;
};

using QueryParams = std::multimap<std::string, std::string>;

// Answers the service's addresses. Paths are below the API root, already
// percent-decoded, like the query values. Every address but the logon and the
// public pages needs a token that this service issued.
class ServiceRouter {
 public:
  // publicBase: the service's own address ending in "/", for the links that
  // the client opens in the browser.
  ServiceRouter(const ServiceConfig& config, const SampleMarket& market, std::string publicBase);

  Answer Route(const std::string& path, const QueryParams& query, const AnswerVariant& variant);

 private:
  Answer Logon(const QueryParams& query, bool refuse);
  std::optional<Answer> RejectToken(const QueryParams& query) const;
  Answer DataSet(const std::string& path, bool plain);
  Answer Quote(const QueryParams& query, QuoteForm form) const;
  Answer Chart(const QueryParams& query) const;
  Answer Picture(const std::string& path);
  Answer PublicPage(const std::string& path) const;

  ServiceAccount m_Account;
  const SampleMarket& m_Market;
  std::string m_PublicBase;
  TokenRegistry m_Tokens;
  DataSetStore m_DataSets;
  PictureCatalogue m_Pictures;
  std::map<std::string, std::string> m_PublicPages;
  CommentaryRotation m_CommentaryRotation;
};

}  // namespace demo_service

/*
 * Serves every GET through one handler. The handler strips the API root and takes the fault
 * switched on for the path. It logs the request, then answers either with the fault's own body or
 * through the router, with a variant derived from the fault. It delivers that body whole, cut,
 * trickled or padded. Bind must run before Start, because the router it creates needs the bound
 * port. Stop sets a flag and wakes every handler waiting in a delay or trickle, so those answers
 * end at once.
 */
#include "tools/demo_service/service_server.h"

#include <algorithm>
#include <chrono>

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/quote_forms.h"
#include "tools/demo_service/seeded_random.h"

namespace demo_service {
namespace {

std::string HtmlPage(const std::string& heading) {
  return "<html><head><title>ERROR: " + heading + "</title></head><body><h2>" + heading + "</h2></body></html>\n";
}

std::string GarbageBytes() {
  // The fixed seed makes each call give the same 512 bytes, the low byte of each draw.
  SeededRandom random(0x6A7BA6E);
  std::string bytes(512, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Next() & 0xFF);
  return bytes;
}

// The proxy-style pages keep status 200 and carry the error only in their HTML. A mode not listed
// here gets an empty text answer.
Answer FaultAnswer(const Fault& fault) {
  switch (fault.mode) {
    case FaultMode::NotFound: return MakeAnswer(404, "text/html", HtmlPage("Not Found"));
    case FaultMode::ServerError: return MakeAnswer(500, "text/html", HtmlPage("Internal Server Error"));
    case FaultMode::ProxyNotRetrieved:
      return MakeAnswer(200, "text/html", HtmlPage("The requested URL could not be retrieved"));
    case FaultMode::ProxyConnectionRefused: return MakeAnswer(200, "text/html", HtmlPage("Connection refused"));
    case FaultMode::ProxyTryAgain: return MakeAnswer(200, "text/html", HtmlPage("Please try the request again"));
    case FaultMode::Garbage: return MakeAnswer(200, "application/octet-stream", GarbageBytes());
    case FaultMode::Document: return {200, "application/octet-stream", fault.document};
    default: return MakeAnswer(200, "text/plain", "");
  }
}

// No fault gives the regular variant; quote modes are recognised through QuoteFormOf.
AnswerVariant VariantOf(const std::optional<Fault>& fault) {
  AnswerVariant variant;
  if (!fault) return variant;
  variant.plainDataSet = fault->mode == FaultMode::PlainDataSet;
  variant.refuseLogon = fault->mode == FaultMode::RefuseLogon;
  if (fault->mode == FaultMode::MissingLanguage) variant.feedForm = FeedForm::MissingLanguage;
  if (fault->mode == FaultMode::BadTime) variant.feedForm = FeedForm::BadTime;
  if (fault->mode == FaultMode::Accented) variant.feedForm = FeedForm::Accented;
  if (fault->mode == FaultMode::EmptyLink) variant.feedForm = FeedForm::EmptyLink;
  if (fault->mode == FaultMode::OfferUpdate) variant.version = VersionOffer::OfferUpdate;
  if (fault->mode == FaultMode::ForceUpdate) variant.version = VersionOffer::ForceUpdate;
  if (const auto form = QuoteFormOf(fault->mode)) variant.quoteForm = *form;
  return variant;
}

// Announces the whole body but sends half of it; the failing provider makes the
// server drop the connection.
void SendCut(const Answer& answer, httplib::Response& response) {
  const auto body = answer.body;
  // A 1000-byte body announces 1000 bytes and sends 500, and the provider returns false once the
  // offset reaches 500.
  const std::size_t half = body->size() / 2;
  response.set_content_provider(body->size(), answer.contentType,
                                [body, half](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  if (offset >= half) return false;
                                  return sink.write(body->data() + offset, half - offset);
                                });
}

// The regular body followed by blanks up to the total size, streamed so that a
// large body costs no memory.
void SendPadded(const Answer& answer, std::size_t total, httplib::Response& response) {
  const auto body = answer.body;
  // A total below the body's size is raised to it, so the body is never cut. For example, 10 bytes
  // padded to 200000 go out as the body, then blanks of 65536, 65536, 65536 and 3382.
  total = std::max(total, body->size());
  response.set_content_provider(total, answer.contentType,
                                [body, total](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  // One shared 64 KiB run of blanks, built on first use.
                                  static const std::string kBlanks(64 * 1024, ' ');
                                  if (offset < body->size()) {
                                    return sink.write(body->data() + offset, body->size() - offset);
                                  }
                                  return sink.write(kBlanks.data(), std::min(kBlanks.size(), total - offset));
                                });
}

// A trickle's pace: a byte every quarter second, four times what the client's
// stall limit (1 byte/s) asks, in pieces close enough that its meter never dips.
constexpr std::chrono::milliseconds kTricklePiece{250};

}  // namespace

ServiceServer::ServiceServer(const ServiceConfig& config, const SampleMarket& market, FaultTable& faults,
                             RequestLog& log)
    : m_Config(config), m_Market(market), m_Faults(faults), m_Log(log) {
  // One pattern catches every GET path, and Handle sorts them.
  m_Http.Http().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    Handle(request, response);
  });
}

ServiceServer::~ServiceServer() { Stop(); }

int ServiceServer::Bind(int port) {
  const int bound = m_Http.Bind(port);
  // The router is made here rather than in the constructor, since its public base holds the port
  // just bound.
  m_Router = std::make_unique<ServiceRouter>(m_Config, m_Market, "http://127.0.0.1:" + std::to_string(bound) + "/");
  return bound;
}

void ServiceServer::Start() { m_Http.Start(); }

void ServiceServer::Stop() {
  {
    // The flag is set under the mutex, so a waiter between checking it and sleeping cannot miss
    // the notification.
    std::lock_guard<std::mutex> lock(m_StopMutex);
    m_Stopping = true;
  }
  m_StopSignal.notify_all();
  m_Http.Stop();
}

bool ServiceServer::WaitUnlessStopping(std::chrono::milliseconds time) {
  std::unique_lock<std::mutex> lock(m_StopMutex);
  // Returns true when the full time passed, and false as soon as a stop is set, including a stop
  // that came before the call.
  return !m_StopSignal.wait_for(lock, time, [this] { return m_Stopping; });
}

// The head with the whole Content-Length goes at once, then a byte of the body
// each piece until the hold ends, then the rest. Every piece is a write, so a
// client that hung up fails it and ends the answer; a stop ends it too (the
// connection closes). A body shorter than the hold's pieces ends with its last.
void ServiceServer::SendTrickle(const Answer& answer, int seconds, httplib::Response& response) {
  const auto body = answer.body;
  const auto ends = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  response.set_content_provider(
      body->size(), answer.contentType, [this, body, ends](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (std::chrono::steady_clock::now() >= ends) return sink.write(body->data() + offset, body->size() - offset);
        // Before the end of the hold, each call waits one piece and writes one byte, so a
        // 10-second hold sends about 40 bytes and then the rest at once. A stop makes the provider
        // return false.
        return WaitUnlessStopping(kTricklePiece) && sink.write(body->data() + offset, 1);
      });
}

void ServiceServer::Handle(const httplib::Request& request, httplib::Response& response) {
  std::string path;
  // Paths outside the API root get a plain 404, logged without a fault and before any fault is
  // taken.
  if (!StripApiRoot(request.path, path)) {
    m_Log.Record(404, request.target, "");
    response.status = 404;
    response.set_content("Not Found", "text/plain");
    return;
  }
  // Take is asked once per request, before routing, so the fault shapes this very answer.
  const std::optional<Fault> fault = m_Faults.Take(path);
  const Answer answer = fault && ReplacesAnswer(fault->mode) ? FaultAnswer(*fault)
                                                             : m_Router->Route(path, request.params, VariantOf(fault));
  // The request is logged before any delay, so it shows in the log while its answer is held back.
  m_Log.Record(answer.status, request.target, fault ? FaultModeName(fault->mode) : "");

  // A stop during the delay answers 503 with no body in place of the prepared answer.
  if (fault && fault->mode == FaultMode::Delay && !WaitUnlessStopping(std::chrono::seconds(fault->seconds))) {
    response.status = 503;
    return;
  }
  response.status = answer.status;
  if (fault && fault->mode == FaultMode::CutBody) {
    SendCut(answer, response);
  } else if (fault && fault->mode == FaultMode::Trickle) {
    SendTrickle(answer, fault->seconds, response);
  } else if (fault && fault->mode == FaultMode::Oversized) {
    // The padded size comes from OversizedBodyBytes for this fault and path.
    SendPadded(answer, OversizedBodyBytes(*fault, path), response);
  } else {
    response.set_content(*answer.body, answer.contentType);
  }
}

}  // namespace demo_service

// The safety rules of every request, against servers on 127.0.0.1 in this
// process: redirects, body caps, time limits, certificates, final statuses,
// the end of requests on a quit.
#include <httplib.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/http_client.h"
#include "platform/http_client_test_seam.h"
#include "platform/quit_request.h"
#include "platform/quit_request_test_seam.h"

namespace {

namespace fs = std::filesystem;

// The 1024 is the body_cap that the big-body routes exceed.
constexpr platform::HttpLimits kSmallLimits{1024, 60};

// A self-signed certificate for 127.0.0.1, made for this run in a folder of its own.
class Certificate {
 public:
  Certificate() {
    char pattern[] = "/tmp/kavlen-cert-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so each Certificate gets a folder of its own and two
    // instances never share files.
    folder_ = mkdtemp(pattern);
    const std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout " + Key() + " -out " + Cert() +
                                " 2>/dev/null";
    // Only openssl's exit status is checked; made() is false when openssl is absent or fails.
    made_ = std::system(command.c_str()) == 0;
  }
  ~Certificate() { fs::remove_all(folder_); }
  bool made() const { return made_; }
  std::string Cert() const { return folder_ + "/cert.pem"; }
  std::string Key() const { return folder_ + "/key.pem"; }

 private:
  std::string folder_;
  bool made_ = false;
};

// Serves the rules' paths on a free port; http or https by the server it is given.
class RuleServer {
 public:
  explicit RuleServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    // Counts every request before routing and returns Unhandled, so the routes below still answer;
    // this is what lets a case prove the plain server saw nothing.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++requests_;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    server_->Get("/ok", [](const httplib::Request&, httplib::Response& r) { r.set_content("arrived", "text/plain"); });
    server_->Get(R"(/hop/(\d+))", [](const httplib::Request& q, httplib::Response& r) {
      // /hop/N answers with N+1 redirects in all: /hop/4 goes through hop/3, 2, 1, 0 and then /ok,
      // which makes five.
      const int left = std::stoi(q.matches[1]);
      r.set_redirect(left == 0 ? "/ok" : "/hop/" + std::to_string(left - 1));
    });
    server_->Get("/to-file", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("file:///etc/hostname"); });
    server_->Get("/to-ftp", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("ftp://127.0.0.1/x"); });
    // Redirects to whatever the url parameter holds, so one route can send a client to either
    // server or scheme.
    server_->Get("/to", [](const httplib::Request& q, httplib::Response& r) { r.set_redirect(q.get_param_value("url")); });
    server_->Get("/302-bare", [](const httplib::Request&, httplib::Response& r) { r.status = 302; });
    server_->Get("/big-with-length", [](const httplib::Request&, httplib::Response& r) {
      // One byte over the cap, 1025 bytes, sent with a Content-Length header.
      r.set_content(std::string(kSmallLimits.body_cap + 1, 'x'), "text/plain");
    });
    server_->Get("/big-chunked", [](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        // Writes 256-byte chunks at offsets 0, 256, 512, 768 and 1024, 1280 bytes in all, before
        // offset 1280 exceeds the cap and ends the body.
        if (offset > kSmallLimits.body_cap) {
          sink.done();
        } else {
          sink.write(std::string(256, 'x').data(), 256);
        }
        return true;
      });
    });
    server_->Get("/trickle", [this](const httplib::Request&, httplib::Response& r) {
      r.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
        // At one byte per 200 ms, 100 bytes would take about 20 s; stopping_ lets the destructor
        // end the body early so stop() does not wait for it.
        if (offset >= 100 || stopping_) {
          sink.done();
        } else {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          sink.write("x", 1);
        }
        return true;
      });
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to 500 × 10 ms for the listener to run, since stop() only ends a server that is
    // already running.
    for (int i = 0; i < 500 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~RuleServer() {
    // stopping_ is set before stop() so that a trickle still being sent finishes at its next
    // chunk.
    stopping_ = true;
    server_->stop();
    thread_.join();
  }
  // The address as written with `slashes` after the scheme's colon; libcurl
  // reads one to three alike.
  std::string Address(const std::string& scheme, const std::string& path, const std::string& slashes = "//") const {
    return scheme + ":" + slashes + "127.0.0.1:" + std::to_string(port_) + path;
  }
  // How many requests reached the server, counted before it answers them.
  int Requests() const { return requests_.load(); }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  int port_ = 0;
  std::thread thread_;
};

TEST(HttpClientTest, SafetyRulesOfEveryRequest) {
  platform::HttpGlobalInit();
  // Two separately made self-signed certificates; only the first is trusted, so the stranger
  // server's handshake must fail.
  const Certificate trusted, untrusted;
  ASSERT_TRUE(trusted.made() && untrusted.made()) << "openssl could not make a certificate";
  platform::TrustOnlyCertificatesOfFile(trusted.Cert());
  const RuleServer http(std::make_unique<httplib::Server>());
  const RuleServer https(std::make_unique<httplib::SSLServer>(trusted.Cert().c_str(), trusted.Key().c_str()));
  const RuleServer stranger(std::make_unique<httplib::SSLServer>(untrusted.Cert().c_str(), untrusted.Key().c_str()));

  const std::string to_plain = "/to?url=" + http.Address("http", "/ok");
  const struct {
    const char* what;
    std::string address;
    platform::HttpLimits limits;
    bool ok;
    // For the https-to-http redirect cases, the request must fail before anything reaches the
    // plain server.
    bool plain_server_asked = true;  // false: the plain-http server must see no request
  } cases[] = {
      {"plain answer", http.Address("http", "/ok"), platform::kDocumentLimits, true},
      {"five redirects", http.Address("http", "/hop/4"), platform::kDocumentLimits, true},
      {"the sixth redirect", http.Address("http", "/hop/5"), platform::kDocumentLimits, false},
      {"redirect to file:", http.Address("http", "/to-file"), platform::kDocumentLimits, false},
      {"redirect to ftp:", http.Address("http", "/to-ftp"), platform::kDocumentLimits, false},
      {"302 without Location", http.Address("http", "/302-bare"), platform::kDocumentLimits, false},
      {"body over the cap, with its length", http.Address("http", "/big-with-length"), kSmallLimits, false},
      {"body over the cap, chunked", http.Address("http", "/big-chunked"), kSmallLimits, false},
      {"a byte now and then past the total time", http.Address("http", "/trickle"), {1024, 1}, false},
      {"https with a trusted certificate", https.Address("https", "/ok"), platform::kDocumentLimits, true},
      {"https redirected to https", https.Address("https", "/to?url=" + https.Address("https", "/ok")),
       platform::kDocumentLimits, true},
      {"https redirected to http", https.Address("https", to_plain), platform::kDocumentLimits, false, false},
      {"HTTPS in capitals redirected to http", https.Address("HTTPS", to_plain), platform::kDocumentLimits, false,
       false},
      {"https with one slash redirected to http", https.Address("https", to_plain, "/"), platform::kDocumentLimits,
       false, false},
      {"HTTPS in capitals with one slash redirected to http", https.Address("HTTPS", to_plain, "/"),
       platform::kDocumentLimits, false, false},
      {"https with three slashes redirected to http", https.Address("https", to_plain, "///"),
       platform::kDocumentLimits, false, false},
      {"https with one slash redirected to https", https.Address("https", "/to?url=" + https.Address("https", "/ok"), "/"),
       platform::kDocumentLimits, true},
      {"http redirected to https", http.Address("http", "/to?url=" + https.Address("https", "/ok")),
       platform::kDocumentLimits, true},
      {"https with an untrusted certificate", stranger.Address("https", "/ok"), platform::kDocumentLimits, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The plain server's count is taken before each request, so only requests made by this case
    // are compared.
    const int plain_requests = http.Requests();
    const platform::HttpAnswer answer = platform::HttpGet(c.address, c.limits);
    EXPECT_EQ(answer.ok, c.ok) << "status " << answer.status;
    if (!c.plain_server_asked) {
      EXPECT_EQ(http.Requests(), plain_requests) << "the plain-http server was asked";
    }
    if (c.ok) {
      EXPECT_EQ(answer.body, "arrived");
    }
  }
  // Called again before the test ends, so the trust set here does not carry over to later tests.
  platform::TrustOnlyCertificatesOfFile("");
}

// A loopback port whose connections the kernel takes and nobody ever answers.
class SilentServer {
 public:
  // The zeroed address leaves sin_port at 0, so bind picks a free loopback port; getsockname then
  // reads back which one.
  SilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The kernel completes connections into the listen backlog of 4, but accept is never called,
    // so a request sent here waits for an answer that never comes.
    bound_ = bind(socket_, reinterpret_cast<const sockaddr*>(&address), size) == 0 && listen(socket_, 4) == 0 &&
             getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // sin_port is in network byte order and is converted before use.
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(socket_); }
  bool bound() const { return bound_; }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/data.json"; }

 private:
  int socket_;
  bool bound_ = false;
  int port_ = 0;
};

// SIGTERM ends a request that waits for its answer at once (not at the stall
// time-out), and no later request is sent until the quit is forgotten.
TEST(HttpClientTest, AQuitRequestEndsARequestInFlightAndRefusesLaterOnes) {
  platform::HttpGlobalInit();
  const SilentServer silent;
  ASSERT_TRUE(silent.bound());
  const RuleServer answering(std::make_unique<httplib::Server>());
  platform::InstallQuitRequestHandling();
  std::thread signaller([] {
    // The half-second delay lets the request below be already waiting on the silent port when the
    // signal arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(getpid(), SIGTERM);
  });
  const auto start = std::chrono::steady_clock::now();
  const platform::HttpAnswer waited = platform::HttpGet(silent.Address(), platform::kDataSetLimits);
  // Measures how long the request took; it must end well before any stall time-out of
  // kDataSetLimits.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  signaller.join();
  // Sent while the quit is still pending; status 0 shows it never reached the server.
  const platform::HttpAnswer later = platform::HttpGet(answering.Address("http", "/ok"));
  platform::ForgetQuitRequest();
  // The default SIGTERM and SIGINT actions are restored after InstallQuitRequestHandling, so later
  // tests are not affected by it.
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);

  EXPECT_FALSE(waited.ok);
  EXPECT_LT(seconds, 5.0);
  EXPECT_FALSE(later.ok);
  EXPECT_EQ(later.status, 0) << "never sent";
  // After ForgetQuitRequest the same request succeeds, which shows the earlier refusal came from
  // the quit alone.
  EXPECT_TRUE(platform::HttpGet(answering.Address("http", "/ok")).ok) << "the quit alone refused it";
}

}  // namespace

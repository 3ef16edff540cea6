#pragma once
// HTTP(S) to one calendar server through libcurl: certificates checked against the system's
// authorities, plain http only to this computer, every answer bounded in time and size, connections
// kept alive between requests, and a batch of requests sent in parallel.

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sync/sync_error.h"

namespace orvane {

struct HttpRequest {
  std::string method;
  std::string url;
  std::vector<std::string> headers;  // "Name: value"
  std::string body;
};

struct HttpResponse {
  long status = 0;
  std::string etag;
  std::string location;
  std::string body;
  // Set when no answer came (the network, the certificate, a limit); the rest is empty then.
  std::optional<SyncError> failure;
};

struct HttpLimits {
  std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
  std::chrono::milliseconds requestTimeout{std::chrono::seconds(60)};
  std::size_t largestAnswer = 32u << 20;
  long parallelConnections = 6;
};

class HttpClient {
 public:
  // An empty `user` sends no credentials.
  HttpClient(std::string user, std::string password, HttpLimits limits = {});
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Raises the response's failure when no answer came.
  HttpResponse send(const HttpRequest& request);
  // The answers in the order of the requests, each with its own failure.
  std::vector<HttpResponse> sendAll(const std::vector<HttpRequest>& requests);

 private:
  struct Transfer;
  void prepare(Transfer& transfer);

  std::string user_;
  std::string password_;
  HttpLimits limits_;
  void* multi_;  // CURLM; its connection cache outlives each batch
};

// Raises SyncError plainAddress unless `url` is https, or http to a loopback address, and
// secretInAddress when it carries a password.
void requireSafeAddress(const std::string& url);

// `reference` (an absolute URL or a path) read against `base`.
std::string resolvedUrl(const std::string& base, const std::string& reference);

}  // namespace orvane

/*
 * Sends batches of HTTP requests through one curl multi handle, which the client keeps so that
 * connections can be reused. sendAll gives each request a Transfer, refuses unsuitable addresses
 * up front, starts the others a few at a time and collects the results in request order. While a
 * transfer runs, curl writes into it through the onBody and onHeader callbacks, and finish() turns
 * curl's result code into a status or a failure. The URL helpers at the end use curl's own parser,
 * so an address is checked by the same rules that later fetch it.
 */
#include "sync/http_client.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "sync/curl_library.h"

namespace orvane {
namespace {

// Owns a curl URL handle. `curl` is declared first because `handle` is initialized through it.
struct UrlHandle {
  const CurlLibrary& curl = curlLibrary();
  CURLU* handle = curl.url();
  ~UrlHandle() { curl.url_cleanup(handle); }
  // `url` read as a whole, or against the one read before when it is a reference.
  bool read(const std::string& url) {
    return curl.url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  }
  std::string part(CURLUPart which) const {
    char* text = nullptr;
    // A part the URL lacks, such as a password, is reported as an error and comes back as an empty
    // string. Text that is returned belongs to curl and must be released with its free.
    if (curl.url_get(handle, which, &text, 0) != CURLUE_OK) return {};
    std::string value(text);
    curl.free(text);
    return value;
  }
};

// By the address itself, never by a name that a resolver could send elsewhere ("localhost" curl
// keeps on the loopback by itself).
bool isLoopback(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  // The URL parser gives an IPv6 host in brackets, which inet_pton doesn't accept: "[::1]" has to
  // become "::1".
  const std::string bare =
      host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
  if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return host == "localhost";
}

std::string lowered(std::string_view text) {
  std::string low(text);
  std::transform(low.begin(), low.end(), low.begin(), [](unsigned char c) { return std::tolower(c); });
  return low;
}

// Header lines arrive with their line ending, which is cut off here. The quotes of an ETag stay,
// as If-Match has to repeat them.
std::string trimmedValue(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  const auto end = text.find_last_not_of(" \t\r\n");
  return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin, end - begin + 1));
}

SyncProblem problemOf(CURLcode code) {
  switch (code) {
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
      return SyncProblem::certificate;
    case CURLE_WRITE_ERROR:
      return SyncProblem::badAnswer;
    // Everything else, including failed name lookups, refused connections and timeouts, counts as
    // the server being out of reach.
    default:
      return SyncProblem::unreachable;
  }
}

}  // namespace

// Curl holds pointers to this object and its error buffer while the transfer runs, so it must not
// move. sendAll therefore allocates each one separately.
struct HttpClient::Transfer {
  const HttpRequest* request = nullptr;
  HttpResponse response;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
  std::size_t largest = 0;
  bool tooLarge = false;

  // Only a prepared transfer holds anything of curl's.
  ~Transfer() {
    if (!easy) return;
    curlLibrary().slist_free_all(headers);
    curlLibrary().easy_cleanup(easy);
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    // Checked before appending, so the body never grows past the limit; one of exactly that size
    // is accepted. Returning 0 for a non-empty piece makes curl stop with CURLE_WRITE_ERROR, and
    // tooLarge tells finish() the reason.
    if (transfer.response.body.size() + length > transfer.largest) {
      transfer.tooLarge = true;
      return 0;
    }
    transfer.response.body.append(data, length);
    return length;
  }

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& response = static_cast<Transfer*>(self)->response;
    const std::string_view line(data, size * count);
    const auto colon = line.find(':');
    // A status line opens each response. An interim one such as 103 can come before the final one,
    // and its headers must not be left in the result.
    if (line.starts_with("HTTP/")) {
      response.etag.clear();
      response.location.clear();
    } else if (colon != std::string_view::npos) {
      // Header names are case-insensitive, so "ETag" and "etag" have to match alike.
      const std::string name = lowered(line.substr(0, colon));
      if (name == "etag") response.etag = trimmedValue(line.substr(colon + 1));
      if (name == "location") response.location = trimmedValue(line.substr(colon + 1));
    }
    // Any other count would make curl abort the transfer.
    return size * count;
  }

  void finish(CURLcode code) {
    if (code == CURLE_OK) {
      curlLibrary().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
      return;
    }
    // The size limit is tested first because curl would only report a write error for it. The
    // shift turns bytes into megabytes: 32 << 20 gives 32.
    const std::string detail = tooLarge   ? "an answer larger than " + std::to_string(largest >> 20) + " MB"
                               : error[0] ? std::string(error)
                                          : std::string(curlLibrary().easy_strerror(code));
    // Drops the part of an answer that had already arrived, so a failure never comes with half a
    // body.
    response = HttpResponse{};
    response.failure = SyncError(tooLarge ? SyncProblem::badAnswer : problemOf(code), detail);
  }
};

HttpClient::HttpClient(std::string user, std::string password, HttpLimits limits)
    : user_(std::move(user)), password_(std::move(password)), limits_(limits) {
  const CurlLibrary& curl = curlLibrary();
  multi_ = curl.multi_init();
  curl.multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, limits_.parallelConnections);
  // Lets requests to an HTTP/2 server share a connection.
  curl.multi_setopt(multi_, CURLMOPT_PIPELINING, CURLPIPE_MULTIPLEX);
}

HttpClient::~HttpClient() {
  curlLibrary().multi_cleanup(multi_);
}

// The transfer and its request must stay alive until curl is done with them: the body, the header
// list and the callback targets are handed over as pointers, not copies.
void HttpClient::prepare(Transfer& transfer) {
  const HttpRequest& request = *transfer.request;
  const CurlLibrary& curl = curlLibrary();
  CURL* easy = transfer.easy = curl.easy_init();
  transfer.largest = limits_.largestAnswer;
  curl.easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect goes back to the caller with its status and location, so the credentials are not
  // carried on to another address.
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.method != "GET" && request.method != "DELETE") {
    // Curl would choose POST for a body, but the custom method above replaces the verb. The size
    // is given separately because curl would otherwise measure the body up to its first zero byte.
    curl.easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  }
  // Waiting for "100 Continue" costs a round trip per request; the bodies are small.
  transfer.headers = curl.slist_append(transfer.headers, "Expect:");
  for (const std::string& header : request.headers)
    transfer.headers = curl.slist_append(transfer.headers, header.c_str());
  curl.easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
  if (!user_.empty()) {
    curl.easy_setopt(easy, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl.easy_setopt(easy, CURLOPT_USERNAME, user_.c_str());
    curl.easy_setopt(easy, CURLOPT_PASSWORD, password_.c_str());
  }
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 requires the certificate to match the host name; the line above only has its chain
  // checked.
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
  curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.requestTimeout.count()));
  // Keeps curl from using signals for its timeouts, which would be unsafe in a program with
  // several threads.
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
  curl.easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
  // Lets sendAll get from a finished curl handle back to its transfer.
  curl.easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl.easy_setopt(easy, CURLOPT_USERAGENT, "Orvane Study");
}

HttpResponse HttpClient::send(const HttpRequest& request) {
  HttpResponse response = std::move(sendAll({request}).front());
  if (response.failure) throw *response.failure;
  return response;
}

std::vector<HttpResponse> HttpClient::sendAll(const std::vector<HttpRequest>& requests) {
  const CurlLibrary& curl = curlLibrary();
  std::vector<std::unique_ptr<Transfer>> transfers;
  std::vector<Transfer*> waiting;
  for (const HttpRequest& request : requests) {
    auto& transfer = *transfers.emplace_back(std::make_unique<Transfer>());
    transfer.request = &request;
    try {
      requireSafeAddress(request.url);
      waiting.push_back(&transfer);
    } catch (const SyncError& refused) {
      // A refused address keeps its place with a failure and never reaches curl, so the answers
      // still line up with the requests.
      transfer.response.failure = refused;
    }
  }
  // Only as many transfers as there are connections are started at a time: curl counts each one's
  // time limit from its start, and one that waited behind a thousand others would run out of it.
  std::size_t started = 0;
  long active = 0;
  const auto startMore = [&] {
    // With ten requests and a limit of six, six start at once and each one that finishes makes
    // room for another.
    for (; active < limits_.parallelConnections && started < waiting.size(); ++active) {
      Transfer& transfer = *waiting[started++];
      prepare(transfer);
      curl.multi_add_handle(multi_, transfer.easy);
    }
  };
  startMore();
  while (active > 0) {
    int running = 0;
    curl.multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl.multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The message must be used before the handle is removed, since removal invalidates it.
      transfer->finish(message->data.result);
      curl.multi_remove_handle(multi_, message->easy_handle);
      --active;
    }
    // Freed places are filled before waiting; otherwise the next request could sit idle for up to
    // the second that the poll may last.
    startMore();
    if (active > 0) curl.multi_poll(multi_, nullptr, 0, 1000, nullptr);
  }
  std::vector<HttpResponse> responses;
  responses.reserve(transfers.size());
  for (auto& transfer : transfers) responses.push_back(std::move(transfer->response));
  return responses;
}

void requireSafeAddress(const std::string& url) {
  UrlHandle parsed;
  if (!parsed.read(url)) throw SyncError(SyncProblem::plainAddress);
  // Tested before the scheme, so a password in the address is refused over https as well.
  if (!parsed.part(CURLUPART_PASSWORD).empty()) throw SyncError(SyncProblem::secretInAddress);
  const std::string scheme = lowered(parsed.part(CURLUPART_SCHEME));
  if (scheme == "https") return;
  if (scheme != "http" || !isLoopback(parsed.part(CURLUPART_HOST)))
    throw SyncError(SyncProblem::plainAddress);
}

std::string resolvedUrl(const std::string& base, const std::string& reference) {
  UrlHandle parsed;
  // The second read resolves against the first because both use the same handle. With a base path
  // of "/cal/home/", "work/" gives "/cal/home/work/", while "/dav/" replaces the whole path.
  if (!parsed.read(base) || !parsed.read(reference))
    throw SyncError(SyncProblem::badAnswer, "the address " + reference);
  return parsed.part(CURLUPART_URL);
}

}  // namespace orvane

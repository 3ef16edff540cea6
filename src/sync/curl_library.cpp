/*
 * Fills a table of libcurl function pointers by looking each one up in the shared library at run
 * time, then runs curl's global setup. The rest of the program reaches curl through curlLibrary(),
 * which holds the single instance.
 */
#include "sync/curl_library.h"

#include "sync/shared_library.h"

namespace orvane {

CurlLibrary::CurlLibrary() {
  const SharedLibrary curl("libcurl.so.4");
  global_init = ORVANE_LIBRARY_FUNCTION(curl, curl_global_init);
  global_cleanup = ORVANE_LIBRARY_FUNCTION(curl, curl_global_cleanup);
  free = ORVANE_LIBRARY_FUNCTION(curl, curl_free);
  slist_append = ORVANE_LIBRARY_FUNCTION(curl, curl_slist_append);
  slist_free_all = ORVANE_LIBRARY_FUNCTION(curl, curl_slist_free_all);
  easy_init = ORVANE_LIBRARY_FUNCTION(curl, curl_easy_init);
  easy_setopt = ORVANE_LIBRARY_FUNCTION(curl, curl_easy_setopt);
  easy_getinfo = ORVANE_LIBRARY_FUNCTION(curl, curl_easy_getinfo);
  easy_strerror = ORVANE_LIBRARY_FUNCTION(curl, curl_easy_strerror);
  easy_cleanup = ORVANE_LIBRARY_FUNCTION(curl, curl_easy_cleanup);
  multi_init = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_init);
  multi_setopt = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_setopt);
  multi_add_handle = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_add_handle);
  multi_remove_handle = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_remove_handle);
  multi_perform = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_perform);
  multi_info_read = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_info_read);
  multi_poll = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_poll);
  multi_cleanup = ORVANE_LIBRARY_FUNCTION(curl, curl_multi_cleanup);
  url = ORVANE_LIBRARY_FUNCTION(curl, curl_url);
  url_set = ORVANE_LIBRARY_FUNCTION(curl, curl_url_set);
  url_get = ORVANE_LIBRARY_FUNCTION(curl, curl_url_get);
  url_cleanup = ORVANE_LIBRARY_FUNCTION(curl, curl_url_cleanup);
  // Has to follow the lookups, since it is called through one of the pointers, and precede every
  // other use of curl.
  global_init(CURL_GLOBAL_DEFAULT);
}

CurlLibrary::~CurlLibrary() {
  // Runs at program exit, so no curl handle may be in use by then.
  global_cleanup();
}

const CurlLibrary& curlLibrary() {
  // C++ initializes a local static once even when threads race here, and a constructor that throws
  // leaves it to be tried anew.
  static const CurlLibrary library;
  return library;
}

}  // namespace orvane

#pragma once

#include <curl/curl.h>

#include <string>

namespace Tovak::Net::CurlLibrary {

// The libcurl functions the HTTP transport calls, looked up in the library once it is loaded.
struct Functions {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_multi_init) multi_init;
    decltype(&::curl_multi_cleanup) multi_cleanup;
    decltype(&::curl_multi_add_handle) multi_add_handle;
    decltype(&::curl_multi_remove_handle) multi_remove_handle;
    decltype(&::curl_multi_perform) multi_perform;
    decltype(&::curl_multi_info_read) multi_info_read;
    decltype(&::curl_multi_poll) multi_poll;
    decltype(&::curl_multi_wakeup) multi_wakeup;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
};

// libcurl, and the TLS, HTTP/2, name and proxy libraries under it, are loaded and initialised by the first
// transfer, not at start: a run that sends no request never loads them. The functions of the initialised
// library; null, with the reason in error, when it cannot be loaded or initialised. Any thread; loaded once.
const Functions* Load(std::string& error);

}  // namespace Tovak::Net::CurlLibrary

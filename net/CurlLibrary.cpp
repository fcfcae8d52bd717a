/*
 * Opens libcurl at run time and fills a table of pointers to its functions. The first Load does
 * the work and settles the outcome for the process: later calls get the same table or the same
 * error text. Nothing here closes the library, as callers may hold the table until the process
 * ends.
 */
#include "net/CurlLibrary.h"

#include <mutex>

#include "platform/core/SharedLibrary.h"

namespace Tovak::Net::CurlLibrary {

namespace {

// Returns empty text on success, otherwise the reason, which Load uses to tell the two apart.
std::string LoadInto(Functions& functions) {
    std::string error;
    void* library = Core::SharedLibrary::Open("libcurl.so.4", error);
    if (library == nullptr) {
        return error;
    }
    std::string missing;
    using Core::SharedLibrary::Find;
    Find(library, "curl_global_init", functions.global_init, missing);
    Find(library, "curl_easy_init", functions.easy_init, missing);
    Find(library, "curl_easy_cleanup", functions.easy_cleanup, missing);
    Find(library, "curl_easy_setopt", functions.easy_setopt, missing);
    Find(library, "curl_easy_getinfo", functions.easy_getinfo, missing);
    Find(library, "curl_easy_strerror", functions.easy_strerror, missing);
    Find(library, "curl_multi_init", functions.multi_init, missing);
    Find(library, "curl_multi_cleanup", functions.multi_cleanup, missing);
    Find(library, "curl_multi_add_handle", functions.multi_add_handle, missing);
    Find(library, "curl_multi_remove_handle", functions.multi_remove_handle, missing);
    Find(library, "curl_multi_perform", functions.multi_perform, missing);
    Find(library, "curl_multi_info_read", functions.multi_info_read, missing);
    Find(library, "curl_multi_poll", functions.multi_poll, missing);
    Find(library, "curl_multi_wakeup", functions.multi_wakeup, missing);
    Find(library, "curl_slist_append", functions.slist_append, missing);
    Find(library, "curl_slist_free_all", functions.slist_free_all, missing);
    // One check after the last lookup covers them all. It must stay ahead of the call below, whose
    // own pointer may be the one not found.
    if (!missing.empty()) {
        return "libcurl has no " + missing;
    }
    // libcurl needs this before its other functions are used; call_once in Load keeps two threads
    // from running it together.
    if (functions.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return "libcurl could not be initialised";
    }
    return {};
}

}  // namespace

const Functions* Load(std::string& error) {
    static Functions functions{};
    static std::string failure;
    static std::once_flag once;
    // Threads that arrive during the first load wait here, so none sees a half-filled table. A
    // failure is kept as well and not tried again.
    std::call_once(once, [] { failure = LoadInto(functions); });
    if (!failure.empty()) {
        error = failure;
        return nullptr;
    }
    return &functions;
}

}  // namespace Tovak::Net::CurlLibrary

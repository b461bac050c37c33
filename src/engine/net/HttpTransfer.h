#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/HttpRequest.h"

namespace engine {

/// The libcurl side of one request; private to the HTTP client.
class HttpTransfer {
public:
    HttpTransfer(std::shared_ptr<HttpRequest> request, std::string body, const std::string& contentType);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return handle.get(); }
    /// Publishes the outcome: from here on the request belongs to its readers.
    void Finish(CURLcode result);

private:
    static size_t Receive(char* data, size_t, size_t size, void* transfer);

    std::shared_ptr<HttpRequest> request;
    std::string body;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
};

}  // namespace engine

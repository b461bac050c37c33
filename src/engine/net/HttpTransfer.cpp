/*
 * Sets up a libcurl easy handle for one request, gathers the answer as it arrives and turns the
 * result into the request's outcome. The transfer owns what libcurl merely points to, the body and
 * the header list, so it must outlive the exchange and stay at one address.
 */
#include "engine/net/HttpTransfer.h"

#include <new>
#include <utility>

#include <fmt/format.h>

namespace engine {

namespace {

constexpr long TIMEOUT_SECONDS = 20;
// 4 << 20 is 4,194,304 bytes.
constexpr size_t MAX_ANSWER_BYTES = 4 << 20;
constexpr long FIRST_ERROR_STATUS = 400;

}  // namespace

HttpTransfer::HttpTransfer(std::shared_ptr<HttpRequest> request, std::string body,
                           const std::string& contentType)
    : request(std::move(request)), body(std::move(body)) {
    if (!handle) throw std::bad_alloc();
    curl_easy_setopt(Handle(), CURLOPT_URL, this->request->url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(Handle(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a transfer waits for its name lookup, however long that takes.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    // Receive is static and gets the transfer back through this pointer.
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    if (!contentType.empty()) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
        curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers.get());
    }
    if (this->request->method == "POST") {
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(this->body.size()));
        // libcurl does not copy the body, hence the member and not the parameter, which has been
        // moved from.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, this->body.data());
    }
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) {
        request->error = curl_easy_strerror(result);
    } else if (status >= FIRST_ERROR_STATUS) {
        request->error = fmt::format("HTTP {}", status);
    }
    // Set last: a reader that sees `done` also sees the error and answer written before it.
    request->done = true;
}

size_t HttpTransfer::Receive(char* data, size_t, size_t size, void* transfer) {
    std::string& answer = static_cast<HttpTransfer*>(transfer)->request->answer;
    // Refusing a chunk makes libcurl end the transfer with a write error, which Finish then
    // reports.
    if (answer.size() + size > MAX_ANSWER_BYTES) return CURL_WRITEFUNC_ERROR;
    answer.append(data, size);
    return size;
}

}  // namespace engine

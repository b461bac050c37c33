/*
 * Encodes text for URLs with libcurl's escaping and recognises web addresses by their prefix.
 */
#include "engine/net/Url.h"

#include <memory>
#include <new>

#include <curl/curl.h>

namespace engine {

std::string PercentEncode(std::string_view text) {
    // Given a length of 0, curl_easy_escape would measure the text with strlen instead.
    if (text.empty()) return {};
    if (text == ".") return "%2E";
    if (text == "..") return "%2E%2E";
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    if (!encoded) throw std::bad_alloc();
    return encoded.get();
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace engine

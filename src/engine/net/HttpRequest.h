#pragma once

#include <atomic>
#include <string>
#include <utility>

namespace engine {

/// One HTTP exchange, started by an HttpClient. Its outcome may be read once it is done.
class HttpRequest {
public:
    HttpRequest(std::string method, std::string url) : method(std::move(method)), url(std::move(url)) {}

    const std::string& Method() const { return method; }
    const std::string& Url() const { return url; }

    bool IsDone() const { return done; }
    /// The exchange broke down, or the server answered with a status of 400 or above.
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& Answer() const { return answer; }

private:
    friend class HttpClient;
    friend class HttpTransfer;

    std::string method;
    std::string url;
    std::string answer;
    std::string error;
    std::atomic<bool> done = false;
};

}  // namespace engine

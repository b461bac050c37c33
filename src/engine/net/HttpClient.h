#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

/// Sends HTTP and HTTPS requests, with certificates verified, and never blocks its caller. The transfers
/// run on a thread of their own, so they also leave while the application draws no frames.
/// A request goes on when nobody keeps its handle; destroying the client abandons those still under way.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    std::shared_ptr<const HttpRequest> Get(std::string url, const std::string& contentType = "");
    std::shared_ptr<const HttpRequest> Post(std::string url, std::string body,
                                            const std::string& contentType);

    /// Blocks until every request is done, or for `limit` at most. Tells whether they all are.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    class Worker;

    std::shared_ptr<const HttpRequest> Send(std::string method, std::string url, std::string body,
                                            const std::string& contentType);

    /// Made at the first request: a game that sends nothing has no such thread.
    std::unique_ptr<Worker> worker;
};

}  // namespace engine

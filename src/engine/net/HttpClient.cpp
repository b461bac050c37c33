/*
 * Runs HTTP transfers on one background thread. Send wraps a request in a transfer and puts it on
 * the worker's waiting list; the thread moves it to its running list, drives libcurl and finishes
 * it, which marks the request done. The count of unfinished transfers spans that whole path, so
 * waiting for idle needs no look at either list.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"

namespace engine {

class HttpClient::Worker {
public:
    Worker() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
        if (!multi) throw std::runtime_error("the HTTP library cannot start");
        thread = std::thread(&Worker::Run, this);
    }

    ~Worker() {
        stopping = true;
        // Ends a poll that could otherwise hold up the join for as long as ten seconds.
        curl_multi_wakeup(multi);
        thread.join();
        // With the thread joined, this one may touch `running`. Transfers that still wait are
        // adopted too, so that they are finished as aborted and whoever holds their requests sees
        // them done.
        AdoptWaiting();
        while (!running.empty()) Finish(running.back()->Handle(), CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    void Add(std::unique_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(mutex);
        waiting.push_back(std::move(transfer));
        // Counted here rather than on adoption, so that WaitUntilIdle also waits for transfers the
        // thread has yet to pick up.
        ++unfinished;
        curl_multi_wakeup(multi);
    }

    bool WaitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return finished.wait_for(lock, limit, [this] { return unfinished == 0; });
    }

private:
    static constexpr int POLL_MILLISECONDS = 10'000;

    void Run() {
        while (!stopping) {
            AdoptWaiting();
            int count = 0;
            curl_multi_perform(multi, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
                // The result is passed by value, because removing the handle in Finish invalidates
                // the message.
                if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
            }
            // A wakeup sent before this call still makes it return at once, so a transfer added
            // since AdoptWaiting does not sit out the timeout.
            curl_multi_poll(multi, nullptr, 0, POLL_MILLISECONDS, nullptr);
        }
    }

    void AdoptWaiting() {
        const std::lock_guard lock(mutex);
        for (auto& transfer : waiting) {
            curl_multi_add_handle(multi, transfer->Handle());
            running.push_back(std::move(transfer));
        }
        waiting.clear();
    }

    void Finish(CURL* handle, CURLcode result) {
        // Must come before the erase below, which destroys the transfer and its easy handle.
        curl_multi_remove_handle(multi, handle);
        const auto transfer = std::ranges::find(running, handle, &HttpTransfer::Handle);
        (*transfer)->Finish(result);
        running.erase(transfer);

        const std::lock_guard lock(mutex);
        // Lowered after the request is marked done, so a caller that sees zero can read every
        // outcome.
        --unfinished;
        finished.notify_all();
    }

    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<HttpTransfer>> running;  ///< Only the thread touches these.
    std::atomic<bool> stopping = false;

    std::mutex mutex;  ///< Guards `waiting` and `unfinished`.
    std::vector<std::unique_ptr<HttpTransfer>> waiting;
    int unfinished = 0;
    std::condition_variable finished;

    std::thread thread;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpRequest> HttpClient::Get(std::string url, const std::string& contentType) {
    return Send("GET", std::move(url), "", contentType);
}

std::shared_ptr<const HttpRequest> HttpClient::Post(std::string url, std::string body,
                                                    const std::string& contentType) {
    return Send("POST", std::move(url), std::move(body), contentType);
}

bool HttpClient::WaitUntilIdle(std::chrono::milliseconds limit) {
    // Without a worker nothing was ever handed over, so the client is idle.
    return !worker || worker->WaitUntilIdle(limit);
}

std::shared_ptr<const HttpRequest> HttpClient::Send(std::string method, std::string url, std::string body,
                                                    const std::string& contentType) {
    auto request = std::make_shared<HttpRequest>(std::move(method), std::move(url));
    if (!IsWebAddress(request->Url())) {
        request->error = "not a web address";
        request->done = true;
        return request;
    }
    if (!worker) worker = std::make_unique<Worker>();
    worker->Add(std::make_unique<HttpTransfer>(request, std::move(body), contentType));
    return request;
}

}  // namespace engine

/*
 * Runs an HTTP server on its own thread and lets the test thread set its answers and read its
 * requests. Handlers and test share the request list, answer, status and hanging flag under one
 * mutex, and one condition variable signals both a new request and the end of a hang.
 */
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

/// A real HTTP server on a free loopback port, which records what it receives.
class LoopbackServer {
public:
    struct Request {
        std::string method, target, contentType, body;
    };

    LoopbackServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(mutex);
            requests.push_back(
                {request.method, request.target, request.get_header_value("Content-Type"), request.body});
            changed.notify_all();
            // The request is recorded before this wait, so Received shows it while its answer is
            // held back. Waiting frees the mutex, which lets the test go on.
            changed.wait(lock, [this] { return !hanging; });
            response.status = status;
            response.set_content(answer, "application/json");
        };
        server.Get(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        // A handler still held back would keep the server's thread from ending, and the join below
        // with it.
        SetHanging(false);
        server.stop();
        thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port); }

    void Answer(std::string text, int withStatus = 200) {
        const std::lock_guard lock(mutex);
        answer = std::move(text);
        status = withStatus;
    }

    /// A hanging server takes requests and holds back their answers.
    void SetHanging(bool hang) {
        const std::lock_guard lock(mutex);
        hanging = hang;
        changed.notify_all();
    }

    /// Everything received so far, after waiting for at least `count` requests.
    std::vector<Request> Received(size_t count = 0) {
        std::unique_lock lock(mutex);
        // Gives up after 30 s and returns what there is, so callers must check the size.
        changed.wait_for(lock, std::chrono::seconds(30), [&] { return requests.size() >= count; });
        return requests;
    }

private:
    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Request> requests;
    std::string answer = "{}";
    int status = 200;
    bool hanging = false;
};

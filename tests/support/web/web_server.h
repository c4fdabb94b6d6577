// A web server on loopback. Give it its routes, then start it.
#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>

class WebServer : public httplib::Server {
public:
    WebServer() : root_("http://127.0.0.1:" + std::to_string(bind_to_any_port("127.0.0.1"))) {
        setenv("no_proxy", "*", 1);
        // Stopping waits for idle connections.
        set_keep_alive_max_count(1);
    }

    ~WebServer() override {
        stop();
        if (serving_.joinable()) {
            serving_.join();
        }
    }

    void start() {
        serving_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::yield();
        }
    }

    // Without a "/" at its end.
    const std::string& root() const { return root_; }

private:
    std::string root_;
    std::thread serving_;
};

// A web server on loopback. Give it its routes, then start it.
#pragma once

#include <httplib.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <thread>

class WebServer : public httplib::Server {
public:
    // On a free port, or on the one asked for, which no other socket may share: a port that is taken throws. Either
    // can be bound again while the links of the last server there are closing.
    explicit WebServer(int port = 0) {
        set_socket_options([port](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (port == 0) {
                setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
            }
        });
        if (port != 0) {
            if (!bind_to_port("127.0.0.1", port)) {
                throw std::system_error(errno, std::generic_category(),
                                        "cannot listen on port " + std::to_string(port));
            }
        } else {
            port = bind_to_any_port("127.0.0.1");
        }
        root_ = "http://127.0.0.1:" + std::to_string(port);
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

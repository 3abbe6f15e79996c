#pragma once
// Loopback stand-ins for the game server, for tests only. Everything binds 127.0.0.1 on a port
// the system picks and stops when the object goes away.
//   LoopbackServer  an HTTP (or HTTPS, with the test certificate) server with canned replies
//   SilentServer    accepts connections and never answers
//   RefusingPort    a bound port nobody listens on: connections are refused
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "TestCerts.h"
#include "platform/host/TestHost.h"

namespace nettest {

struct ReceivedRequest {
    std::string method;
    std::string path;
    std::string body;
    std::string contentType;
    std::map<std::string, std::string> params;  // decoded form or query fields
    std::map<std::string, std::string> headers;
};

struct CannedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

class LoopbackServer {
public:
    explicit LoopbackServer(bool tls = false) : tls_(tls) {
        if (tls) {
            dir_ = std::filesystem::temp_directory_path() /
                   ("net-tls-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
            std::filesystem::create_directories(dir_);
            WriteFile(dir_ / "server.pem", kServerCertPem);
            WriteFile(dir_ / "server.key", kServerKeyPem);
            server_ =
                std::make_unique<httplib::SSLServer>((dir_ / "server.pem").c_str(), (dir_ / "server.key").c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
        // One request per connection, so that stopping never waits on an idle keep-alive.
        server_->set_keep_alive_max_count(1);
        server_->set_read_timeout(2);
        server_->set_write_timeout(2);
        // Bodies are read raw and decoded here: the library would refuse large forms itself.
        server_->Post(R"(/.*)",
                      [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
                          std::string body;
                          read([&](const char* data, size_t len) {
                              body.append(data, len);
                              return true;
                          });
                          Handle(req, body, ParseForm(body), res);
                      });
        server_->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::map<std::string, std::string> query;
            for (const auto& [k, v] : req.params) query[k] = v;
            Handle(req, "", query, res);
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // A stop before the listening loop has begun would be missed, and the join would wait
        // for ever: a test whose request fails at once can get there first.
        for (int i = 0; i < 5000 && port_ > 0 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable()) thread_.join();
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool Ok() const { return port_ > 0; }
    int Port() const { return port_; }
    std::string BaseUrl() const {
        return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
    }

    // What the server answers on a path (any method); unknown paths get 404.
    void Reply(const std::string& path, CannedReply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }

    std::vector<ReceivedRequest> Received() const {
        std::lock_guard lock(mutex_);
        return received_;
    }

private:
    static void WriteFile(const std::filesystem::path& p, const char* text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }

    static std::string Unescape(std::string_view s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '+')
                out += ' ';
            else if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else
                out += s[i];
        }
        return out;
    }
    static std::map<std::string, std::string> ParseForm(std::string_view body) {
        std::map<std::string, std::string> out;
        while (!body.empty()) {
            size_t amp = body.find('&');
            std::string_view pair = body.substr(0, amp);
            size_t eq = pair.find('=');
            out[Unescape(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : Unescape(pair.substr(eq + 1));
            if (amp == std::string_view::npos) break;
            body.remove_prefix(amp + 1);
        }
        return out;
    }

    void Handle(const httplib::Request& req, std::string body, std::map<std::string, std::string> params,
                httplib::Response& res) {
        ReceivedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.body = std::move(body);
        r.contentType = req.get_header_value("Content-Type");
        r.params = std::move(params);
        for (const auto& [k, v] : req.headers) r.headers[k] = v;
        CannedReply reply{404, "", "text/plain"};
        {
            std::lock_guard lock(mutex_);
            received_.push_back(std::move(r));
            if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
        }
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
    }

    bool tls_;
    std::filesystem::path dir_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::map<std::string, CannedReply> replies_;
    std::vector<ReceivedRequest> received_;
};

// A raw socket on 127.0.0.1; listening (connections wait in the backlog, never answered) or not
// (connections are refused).
class LoopbackSocket {
public:
    explicit LoopbackSocket(bool listening) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return;
        if (listening && ::listen(fd_, 8) != 0) return;
        socklen_t len = sizeof addr;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port_ = ntohs(addr.sin_port);
    }
    ~LoopbackSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    bool Ok() const { return port_ > 0; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

inline LoopbackSocket SilentServer() { return LoopbackSocket(true); }
inline LoopbackSocket RefusingPort() { return LoopbackSocket(false); }

// Steps frames until `done` holds, resting a little between frames so that the wire moves on.
// The bound only stops a broken test; nothing is asserted about how long it took.
inline bool StepUntil(platform::TestHost& host, const std::function<bool()>& done,
                      std::chrono::seconds bound = std::chrono::seconds(30)) {
    auto giveUp = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace nettest

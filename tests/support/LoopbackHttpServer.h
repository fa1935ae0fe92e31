#pragma once
// A small HTTP server on 127.0.0.1 for tests of the download client and the shop: each path (with or
// without its query) answers with a fixed
// reply (whose announced length may differ from the body sent), a redirect or silence. It serves on its
// own thread until it is destroyed, bounded in time.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    struct Reply {
        std::string statusLine = "HTTP/1.1 200 OK";
        std::string body;
        std::string location;  // a redirect target, sent as a Location header
        bool silent = false;   // reads the request and never answers
        long long announcedLength = -1;  // the Content-Length sent; -1: the body's size
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void Set(const std::string& path, Reply reply);
    // "http://127.0.0.1:<port>".
    std::string Address() const;
    // The request lines received, in order ("HEAD /x HTTP/1.1").
    std::vector<std::string> Requests();
    // The Authorization header of every request, in order; empty where none came.
    std::vector<std::string> Authorizations();
    // The last value of a request header ("User-Agent").
    std::string LastHeader(const std::string& name);

private:
    void Serve();
    void Answer(int client);

    int fListener = -1;
    int fPort = 0;
    std::atomic<bool> fStop{false};
    std::mutex fMutex;
    std::map<std::string, Reply> fReplies;
    std::vector<std::string> fRequests;
    std::vector<std::string> fAuthorizations;
    std::map<std::string, std::string> fHeaders;
    std::thread fThread;
};

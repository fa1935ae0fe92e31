/*
 * Answers HTTP requests on a loopback port from a table of canned replies and records what clients
 * sent. The constructor opens the listener and starts one thread, which accepts a connection,
 * reads its request headers, looks up the path and closes the connection after a single reply.
 * Connections are handled one after another, so a silent reply holds up those behind it. The reply
 * table and the records are shared with the test's thread under one mutex.
 */
#include "LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <sstream>

namespace {

// No test lives longer than this; the server stops by itself.
constexpr auto kLifetime = std::chrono::seconds(60);

// Collects bytes until the blank line that ends the headers, which may arrive in several pieces; a
// body is not waited for. The short poll lets the five-second deadline be checked even when the
// client sends nothing.
bool ReadRequest(int client, std::string& request)
{
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline || request.size() > 65536)
            return false;
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        request.append(buffer, static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    fListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below for Address().
    address.sin_port = 0;
    bind(fListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fListener, 16);
    socklen_t length = sizeof address;
    getsockname(fListener, reinterpret_cast<sockaddr*>(&address), &length);
    fPort = ntohs(address.sin_port);
    // Started last, because Serve uses the listener at once. Clients connecting before its first
    // accept wait in the listen queue.
    fThread = std::thread([this] { Serve(); });
}

// The flag must be set before the join, or the wait would last until the lifetime ends; the
// listener is closed only once the thread has stopped polling it.
LoopbackHttpServer::~LoopbackHttpServer()
{
    fStop = true;
    fThread.join();
    close(fListener);
}

std::vector<std::string> LoopbackHttpServer::Authorizations()
{
    std::lock_guard<std::mutex> lock(fMutex);
    return fAuthorizations;
}

void LoopbackHttpServer::Set(const std::string& path, Reply reply)
{
    std::lock_guard<std::mutex> lock(fMutex);
    fReplies[path] = std::move(reply);
}

std::string LoopbackHttpServer::Address() const
{
    return "http://127.0.0.1:" + std::to_string(fPort);
}

std::vector<std::string> LoopbackHttpServer::Requests()
{
    std::lock_guard<std::mutex> lock(fMutex);
    return fRequests;
}

std::string LoopbackHttpServer::LastHeader(const std::string& name)
{
    std::lock_guard<std::mutex> lock(fMutex);
    // The name must match the case the client sent; a header never received gives an empty string.
    return fHeaders[name];
}

void LoopbackHttpServer::Serve()
{
    const auto end = std::chrono::steady_clock::now() + kLifetime;
    while (!fStop && std::chrono::steady_clock::now() < end) {
        pollfd p{fListener, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        const int client = accept(fListener, nullptr, nullptr);
        if (client >= 0) {
            Answer(client);
            close(client);
        }
    }
}

void LoopbackHttpServer::Answer(int client)
{
    std::string request;
    if (!ReadRequest(client, request))
        return;
    std::istringstream lines(request);
    std::string first;
    std::getline(lines, first);
    if (!first.empty() && first.back() == '\r')
        first.pop_back();
    std::string method, path;
    std::istringstream(first) >> method >> path;
    Reply reply;
    reply.statusLine = "HTTP/1.1 404 Not Found";
    {
        std::lock_guard<std::mutex> lock(fMutex);
        // Recorded before anything is sent, so a test that has its reply also finds the request in
        // the lists.
        fRequests.push_back(first);
        std::string authorization;
        for (std::string line; std::getline(lines, line);) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                const std::string name = line.substr(0, colon);
                // Skips the colon and one space and drops the final carriage return: "Accept: x"
                // plus that return has size 10 and its colon at 6, so one character is taken from
                // 8.
                fHeaders[name] = line.substr(colon + 2, line.size() - colon - 3);
                if (name == "Authorization")
                    authorization = fHeaders[name];
            }
        }
        fAuthorizations.push_back(authorization);
        // A path with a query answers with the reply of the path alone unless it has one of its own.
        auto it = fReplies.find(path);
        if (it == fReplies.end())
            it = fReplies.find(path.substr(0, path.find('?')));
        if (it != fReplies.end())
            reply = it->second;
    }
    // The lock is released by now, so a held connection or slow send does not block the test's
    // calls.
    if (reply.silent) {
        // Holds the connection open without a word until the test ends or the client gives up.
        char byte;
        while (!fStop) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 50) > 0 && recv(client, &byte, 1, 0) <= 0)
                break;
        }
        return;
    }
    const long long announced = reply.announcedLength >= 0 ? reply.announcedLength : static_cast<long long>(reply.body.size());
    std::string out = reply.statusLine + "\r\nContent-Length: " + std::to_string(announced) +
                      "\r\nConnection: close\r\n";
    if (!reply.location.empty())
        out += "Location: " + reply.location + "\r\n";
    out += "\r\n";
    // HEAD still gets the length announced above, but no body.
    if (method != "HEAD")
        out += reply.body;
    size_t sent = 0;
    while (sent < out.size()) {
        // MSG_NOSIGNAL turns a client that hung up into an error return instead of a SIGPIPE that
        // would end the test process.
        const ssize_t n = send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
}

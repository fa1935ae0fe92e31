// lwshopd: a sample shop on the loopback address. It serves every file below its root folder at its
// path ("/Hinges.zip"; an "index.xml" at its folder's path, "/rss/"); a request "/<name>.php" answers
// with "<replies>/<name>.xml" (the folder "Replies" below the root unless --replies names another, so
// that a later run can stand for the shop after a new order). In reply documents "@BASE@" becomes the
// server's address, "@MD5:<file>@" and "@SIZE:<file>@" the digest and size of a file below the root,
// so the replies always match the archives the build made. Every request must carry the download
// credential of LW_SHOP_CREDENTIAL as basic authentication, like the real shop.
//
//   lwshopd --root DIR [--replies FOLDER] [--port-file FILE] [--lifetime SECONDS]
//
// It writes its port into FILE once it serves, logs each request line (never a header) on standard
// output and stops on SIGINT or SIGTERM, or when its lifetime (default 600 s) is over.

#include "LoopbackHttpServer.h"

#include <openssl/evp.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

volatile std::sig_atomic_t gStop = 0;

void OnSignal(int) { gStop = 1; }

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string Base64(const std::string& bytes)
{
    static const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6)
            out += kAlphabet[(v >> shift) & 63];
    }
    if (i < bytes.size()) {
        uint32_t v = uint8_t(bytes[i]) << 16;
        if (i + 1 < bytes.size())
            v |= uint8_t(bytes[i + 1]) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Md5Hex(const std::string& bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* const kHex = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 15];
    }
    return hex;
}

// A file named in a reply must lie below the root: no absolute part, no "..".
bool BelowRoot(const fs::path& relative)
{
    if (relative.empty() || relative.is_absolute())
        return false;
    for (const fs::path& part : relative)
        if (part == "..")
            return false;
    return true;
}

// Fills the reply's placeholders; a placeholder naming a missing or outside file is an error.
bool FillReply(std::string& text, const fs::path& root, const std::string& base, std::string& error)
{
    std::string out;
    size_t pos = 0;
    while (true) {
        const size_t at = text.find('@', pos);
        if (at == std::string::npos)
            break;
        const size_t end = text.find('@', at + 1);
        if (end == std::string::npos)
            break;
        const std::string key = text.substr(at + 1, end - at - 1);
        std::string value;
        if (key == "BASE") {
            value = base;
        } else if (key.rfind("MD5:", 0) == 0 || key.rfind("SIZE:", 0) == 0) {
            const fs::path file = key.substr(key.find(':') + 1);
            if (!BelowRoot(file) || !fs::is_regular_file(root / file)) {
                error = "no file " + file.string() + " below the root";
                return false;
            }
            value = key[0] == 'M' ? Md5Hex(ReadBytes(root / file)) : std::to_string(fs::file_size(root / file));
        } else {
            // Not a placeholder (an e-mail address): kept as it stands.
            out += text.substr(pos, end - pos);
            pos = end;
            continue;
        }
        out += text.substr(pos, at - pos) + value;
        pos = end + 1;
    }
    text = out + text.substr(pos);
    return true;
}

int Usage()
{
    std::cerr << "usage: lwshopd --root DIR [--replies FOLDER] [--port-file FILE] [--lifetime SECONDS]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    fs::path root, portFile, replies = "Replies";
    int lifetime = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc)
            return Usage();
        if (arg == "--root")
            root = argv[++i];
        else if (arg == "--replies")
            replies = argv[++i];
        else if (arg == "--port-file")
            portFile = argv[++i];
        else if (arg == "--lifetime")
            lifetime = std::atoi(argv[++i]);
        else
            return Usage();
    }
    if (root.empty() || lifetime <= 0 || !BelowRoot(replies))
        return Usage();
    if (!fs::is_directory(root)) {
        std::cerr << "lwshopd: no folder " << root << "\n";
        return 2;
    }
    const char* credential = std::getenv("LW_SHOP_CREDENTIAL");
    if (!credential || !*credential) {
        std::cerr << "lwshopd: LW_SHOP_CREDENTIAL is not set; the shop answers only requests carrying it\n";
        return 2;
    }

    LoopbackHttpServer server(lifetime);
    server.RequireAuthorization("Basic " + Base64(credential));
    const std::string base = server.Address();
    size_t served = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), root);
        std::string body = ReadBytes(entry.path());
        std::string path = "/" + relative.generic_string();
        if (relative.extension() == ".xml" && relative.parent_path() == replies) {
            std::string error;
            if (!FillReply(body, root, base, error)) {
                std::cerr << "lwshopd: " << relative.generic_string() << ": " << error << "\n";
                return 1;
            }
            path = "/" + relative.stem().string() + ".php";
        } else if (relative.filename() == "index.xml") {
            path = "/" + relative.parent_path().generic_string() + "/";
        }
        LoopbackHttpServer::Reply reply;
        reply.body = std::move(body);
        server.Set(path, std::move(reply));
        ++served;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (!portFile.empty()) {
        // Written beside and renamed, so a reader waiting for the file never sees part of the port.
        const fs::path temporary = portFile.string() + ".tmp";
        std::ofstream out(temporary);
        out << base.substr(base.rfind(':') + 1) << "\n";
        out.close();
        std::error_code error;
        if (!out || (fs::rename(temporary, portFile, error), error)) {
            fs::remove(temporary, error);
            std::cerr << "lwshopd: cannot write " << portFile << "\n";
            return 1;
        }
    }
    std::cout << "lwshopd: " << served << " files at " << base << "/" << std::endl;
    size_t logged = 0;
    while (!gStop && server.Serving()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::vector<std::string> requests = server.Requests();
        for (; logged < requests.size(); ++logged)
            std::cout << "lwshopd: " << requests[logged] << std::endl;
    }
    return 0;
}

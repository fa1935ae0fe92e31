#pragma once
// Thrown by value when a step of a package's download or installation fails; it carries nothing.

#include <exception>

class DownloadPackageException : public std::exception {
public:
    const char* what() const noexcept override { return ""; }
};

#pragma once
// Thrown by value by the resource migration with the failing result code of a step; caught at its
// command boundary.

#include <cstdint>

class LWMigrationException {
public:
    explicit LWMigrationException(int32_t errorCode) : fErrorCode(errorCode) {}
    int32_t GetErrorCode() const { return fErrorCode; }

private:
    int32_t fErrorCode;
};

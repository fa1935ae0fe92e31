#pragma once
// The in-memory model of one cabinet unit. So far only the flag that one of the unit's records was
// written by a newer program.

#include <cstdint>

class CabinetUnit {
public:
    CabinetUnit() = default;
    virtual ~CabinetUnit() = default;

    void SetNewerVersionFound(uint8_t flag) { fNewerVersionFound = flag; }
    uint8_t GetNewerVersionFound() const { return fNewerVersionFound; }

private:
    uint8_t fNewerVersionFound = 0;
};

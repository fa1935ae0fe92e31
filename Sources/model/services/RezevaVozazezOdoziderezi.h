#pragma once
// The run-time state that the unit model and the record readers share for one command run. So far it
// holds the record-version-changed flag: set when stored records had to be converted while they were
// read, read and cleared by the unit loader.

#include "core/Singleton.h"

class RezevaVozazezOdoziderezi : public Singleton {
public:
    // Created and registered on first use; the registry destroys it at the end of the command run.
    static RezevaVozazezOdoziderezi* Instance();
    ~RezevaVozazezOdoziderezi() override = default;
    void ClearInstance() override { sInstance = nullptr; }

    void SetRecordVersionChanged(bool changed) { fRecordVersionChanged = changed ? 1 : 0; }
    bool IsRecordVersionChanged() const { return fRecordVersionChanged != 0; }

private:
    RezevaVozazezOdoziderezi() = default;

    uint8_t fRecordVersionChanged = 0;
    static RezevaVozazezOdoziderezi* sInstance;
};

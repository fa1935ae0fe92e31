#pragma once
// The block numbers of an NC program ("[?LINE_NUMBER]"): one counter per process, configured by the
// template's LINE_NUMBER_ settings, reset at the start of every workpiece program and moved on by one
// increment at each occurrence. Values are 16 bits wide and wrap.

#include <cstdint>

#include "LWNCBoards/programs/NCDynamicReplacer.h"
#include "core/settings/Singleton.h"
#include "sdk/TXString.h"

class NCLineNumberer : public Singleton, public NCDynamicReplacer {
public:
    static NCLineNumberer& Instance();
    void ClearInstance() override { sInstance = nullptr; }
    ~NCLineNumberer() override = default;

    // Back to the start value.
    void Reset() override { fCurrent = fStart; }
    // The current value's text, then one increment on.
    TXString NextValueText() override;

    void SetStart(int32_t value) { fStart = fCurrent = static_cast<int16_t>(value); }
    void SetIncrement(int32_t value) { fIncrement = static_cast<int16_t>(value); }
    // A format that is not one whole-number conversion is kept but not used: the decimal text stands,
    // and the NC log says so once for each new format.
    void SetFormat(const TXString& format);
    TXString GetCurrentText() const;
    int16_t Advance();

    int16_t GetStart() const { return fStart; }
    int16_t GetCurrent() const { return fCurrent; }
    int16_t GetIncrement() const { return fIncrement; }
    const TXString& GetFormat() const { return fFormat; }

private:
    NCLineNumberer() { RegisterSingleton(this); }
    static NCLineNumberer* sInstance;

    int16_t fStart = 0;
    int16_t fCurrent = 0;
    int16_t fIncrement = 1;
    TXString fFormat;
};

NCLineNumberer& GetLineNumberer();
void SetLineNumberStart(int32_t value);
void SetLineNumberIncrement(int32_t value);
void SetLineNumberFormat(const TXString& format);
void ResetLineNumbers();
// The counter does not move.
TXString GetCurrentLineNumberText();
// Moves on by the increment; answers the increment.
int16_t AdvanceLineNumber();
// Every occurrence of the placeholder gets the next number.
TXString ReplaceLineNumbers(const TXString& placeholder, const TXString& text);
TXString GetLineNumberStartText();
TXString GetLineNumberIncrementText();
TXString GetLineNumberFormat();

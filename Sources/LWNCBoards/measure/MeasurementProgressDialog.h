#pragma once
// The small window of a measurement run: two text lines updated per part. The facade forwards to its
// platform window; the framework window from template 11192 cannot be cancelled and has no meter.

#include <cstdint>
#include <memory>

#include "sdk/TXString.h"

class MeasurementProgressPlatformDialog {
public:
    virtual ~MeasurementProgressPlatformDialog() = default;
    virtual void Close() = 0;
    virtual void Advance(int32_t steps) = 0;
    virtual bool IsCancelled() = 0;
    virtual void Refresh() = 0;
    virtual void SetMaximum(int32_t steps) = 0;
    virtual void SetFirstLine(const TXString& text) = 0;
    virtual void SetSecondLine(const TXString& text) = 0;
};

class MeasurementProgressDialog {
public:
    static constexpr int kTemplate = 11192;
    static constexpr int kFirstLine = 10773;
    static constexpr int kSecondLine = 10774;

    // The title is the control text of that index.
    MeasurementProgressDialog(int16_t titleIndex, bool canCancel);
    virtual ~MeasurementProgressDialog();

    void Close() { fDialog->Close(); }
    // Progress values are 32-bit: 9.1 steps per part overflow 16 bits past 3,600 parts.
    void Advance(int32_t steps) { fDialog->Advance(steps); }
    bool IsCancelled() { return fDialog->IsCancelled(); }
    void Refresh() { fDialog->Refresh(); }
    void SetMaximum(int32_t steps) { fDialog->SetMaximum(steps); }
    void SetFirstLine(const TXString& text) { fDialog->SetFirstLine(text); }
    void SetSecondLine(const TXString& text) { fDialog->SetSecondLine(text); }

private:
    std::unique_ptr<MeasurementProgressPlatformDialog> fDialog;
};

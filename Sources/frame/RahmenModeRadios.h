#pragma once
// The guard of a frame page's two frame-kind radios ("Classic Frame", "Modern Frame"). The classic frame
// is the older editor: its radios show only for an element that already is a classic frame, or when
// Shift is held while the page loads; otherwise both hide and the modern radio is on.

#include <cstdint>

class ExternalDialog;

class RahmenModeRadios {
public:
    // The element kind of a classic frame.
    static constexpr int32_t kClassicKind = 1;

    explicit RahmenModeRadios(ExternalDialog* owner = nullptr) : fOwner(owner) {}
    void SetOwner(ExternalDialog* owner) { fOwner = owner; }
    void SetRadioIds(int classicId, int modernId)
    {
        fClassicId = classicId;
        fModernId = modernId;
    }
    void SetFromMode(int32_t kind) { fShow = kind == kClassicKind; }
    // Answers whether Shift is held.
    bool RefreshFromMode(int32_t kind);
    void Apply();
    bool ShowsRadios() const { return fShow; }

private:
    ExternalDialog* fOwner;
    int fClassicId = 0;
    int fModernId = 0;
    bool fShow = false;
};

#pragma once
// The library symbol of a front insertable placed into a front node's opening, with the catalogue values
// that decide where it fits and the two alignment codes that place it. Written into the front code as
// the FSYM group.

#include <cstdint>

#include "hostobjects/objects/SymbolInfo.h"

class FrontSymbolInfo : public SymbolInfo {
public:
    // The six catalogue values in member order.
    struct Values {
        double upperInset = 0.0;
        double lowerInset = 0.0;
        bool hasBack = true;
        double minWidth = 0.0;
        double minHeight = 0.0;
        double minDepth = 0.0;
    };

    FrontSymbolInfo() = default;
    FrontSymbolInfo(const FrontSymbolInfo& other) = default;
    // Both alignments centred.
    FrontSymbolInfo(const TXString& folder, const TXString& file);
    // The alignments keep the defaults; callers set them.
    FrontSymbolInfo(const TXString& folder, const TXString& file, const Values& values);
    FrontSymbolInfo& operator=(const FrontSymbolInfo& other) = default;
    ~FrontSymbolInfo() override = default;

    double GetUpperInset() const { return fUpperInset; }
    double GetLowerInset() const { return fLowerInset; }
    bool HasBack() const { return fHasBack != 0; }
    double GetMinWidth() const { return fMinWidth; }
    double GetMinHeight() const { return fMinHeight; }
    double GetMinDepth() const { return fMinDepth; }
    int32_t GetHorizontalAlignment() const { return fHorizontalAlignment; }
    int32_t GetVerticalAlignment() const { return fVerticalAlignment; }
    void SetUpperInset(double value) { fUpperInset = value; }
    void SetLowerInset(double value) { fLowerInset = value; }
    void SetHasBack(bool value) { fHasBack = value ? 1 : 0; }
    void SetMinWidth(double value) { fMinWidth = value; }
    void SetMinHeight(double value) { fMinHeight = value; }
    void SetMinDepth(double value) { fMinDepth = value; }
    // 0 left, 1 centre, 2 right.
    void SetHorizontalAlignment(int32_t value) { fHorizontalAlignment = value; }
    // 0 top, 1 centre, 2 bottom.
    void SetVerticalAlignment(int32_t value) { fVerticalAlignment = value; }

    // The FSYM group; empty without a symbol name.
    void WriteFrontCode(TXString& text) const;

private:
    double fUpperInset = 0.0;
    double fLowerInset = 0.0;
    uint8_t fHasBack = 1;
    double fMinWidth = 0.0;
    double fMinHeight = 0.0;
    double fMinDepth = 0.0;
    int32_t fHorizontalAlignment = 1;
    int32_t fVerticalAlignment = 2;
};

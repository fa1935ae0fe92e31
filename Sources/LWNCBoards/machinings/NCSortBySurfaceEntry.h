#pragma once
// One sort group of a machine template: a kind value (1 the face, 2 the sides, 1024 tilted drillings),
// a surface code (1 left, 2 back, 3 right, 4 front, 5 the face) and the names of its header and footer
// sections. A null group means that no grouping applies.

#include <cstdint>

#include "sdk/TXString.h"

class NCSortBySurfaceEntry {
public:
    NCSortBySurfaceEntry(int32_t kindFlag = 1, int32_t surface = 5) : fKindFlag(kindFlag), fSurface(surface) {}

    int32_t GetKindFlag() const { return fKindFlag; }
    int32_t GetSurface() const { return fSurface; }
    const TXString& GetHeader() const { return fHeader; }
    const TXString& GetFooter() const { return fFooter; }
    // "TOP" for the face, "LEFT", "BACK", "RIGHT", "FRONT" for the sides, "TILTED"; empty otherwise.
    TXString GetGroupName() const
    {
        if (fKindFlag == 1)
            return "TOP";
        if (fKindFlag == 1024)
            return "TILTED";
        if (fKindFlag == 2) {
            static const char* const kSides[] = {"LEFT", "BACK", "RIGHT", "FRONT"};
            if (fSurface >= 1 && fSurface <= 4)
                return kSides[fSurface - 1];
        }
        return TXString();
    }
    TXString GetHeaderSectionName() const { return "HEADER_" + GetGroupName(); }
    TXString GetFooterSectionName() const { return "FOOTER_" + GetGroupName(); }
    void SetHeader(const TXString& text) { fHeader = text; }
    void SetFooter(const TXString& text) { fFooter = text; }
    friend bool operator==(const NCSortBySurfaceEntry& a, const NCSortBySurfaceEntry& b)
    {
        return a.fKindFlag == b.fKindFlag && a.fSurface == b.fSurface;
    }

private:
    int32_t fKindFlag;
    int32_t fSurface;
    TXString fHeader;
    TXString fFooter;
};

using NCSortGroup = NCSortBySurfaceEntry;

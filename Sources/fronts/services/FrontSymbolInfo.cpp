/*
 * Holds a symbol's insets, minimum sizes and alignments and writes them as one space-separated
 * FSYM record.
 */
#include "fronts/services/FrontSymbolInfo.h"

FrontSymbolInfo::FrontSymbolInfo(const TXString& folder, const TXString& file)
    : SymbolInfo(folder, file), fVerticalAlignment(1)
{
}

FrontSymbolInfo::FrontSymbolInfo(const TXString& folder, const TXString& file, const Values& values)
    : SymbolInfo(folder, file),
      fUpperInset(values.upperInset),
      fLowerInset(values.lowerInset),
      fHasBack(values.hasBack ? 1 : 0),
      fMinWidth(values.minWidth),
      fMinHeight(values.minHeight),
      fMinDepth(values.minDepth)
{
}

void FrontSymbolInfo::WriteFrontCode(TXString& text) const
{
    text.Clear();
    // The text is cleared before this test, so an object without a symbol name yields an empty
    // text and not the caller's old content.
    if (!HasSymbolName())
        return;
    text = " FSYM ";
    for (const TXString& part : {GetFolder(), GetFile(), GetSymbolName()})
        text += "\"" + part + "\" ";
    text += TXString::Formatted("%g %g %d %g %g %g %d %d ", fUpperInset, fLowerInset, HasBack() ? 1 : 0, fMinWidth,
                                fMinHeight, fMinDepth, int(fHorizontalAlignment), int(fVerticalAlignment));
}

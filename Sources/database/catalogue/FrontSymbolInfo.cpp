/*
 * Builds front symbols and writes them as one FSYM group: three quoted names, then eight numbers,
 * each followed by a blank. The values carry no labels, so their order alone tells them apart and
 * must stay as it is.
 */
#include "database/catalogue/FrontSymbolInfo.h"

#include "database/catalogue/FrontCodeText.h"

// Only the vertical code is set here, because its member default is 2 while the horizontal one is
// already 1.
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
    // The text is already cleared, so a caller's old content does not survive this return.
    if (!HasSymbolName())
        return;
    std::string out = " FSYM ";
    for (const TXString& part : {GetFolder(), GetFile(), GetSymbolName()}) {
        AppendFrontCodeQuoted(out, part);
        out += ' ';
    }
    auto number = [&out](double v) {
        AppendFrontCodeNumber(out, v);
        out += ' ';
    };
    auto integer = [&out](int v) { out += std::to_string(v) + ' '; };
    number(fUpperInset);
    number(fLowerInset);
    integer(HasBack() ? 1 : 0);
    number(fMinWidth);
    number(fMinHeight);
    number(fMinDepth);
    integer(int(fHorizontalAlignment));
    integer(int(fVerticalAlignment));
    text = TXString(std::move(out));
}

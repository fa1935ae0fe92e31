#include "LWNCBoards/programs/NCLineNumberer.h"

#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCNumberFormat.h"

NCLineNumberer* NCLineNumberer::sInstance = nullptr;

NCLineNumberer& NCLineNumberer::Instance()
{
    if (!sInstance)
        sInstance = new NCLineNumberer;
    return *sInstance;
}

void NCLineNumberer::SetFormat(const TXString& format)
{
    // Settings are applied more than once per template: the same refused format is logged once.
    if (!format.IsEmpty() && !IsWholeNumberFormat(format) && !format.EqualExact(fFormat.view()))
        LogRefusedNumberFormat("LINE_NUMBER_FORMAT:", format);
    fFormat = format;
}

TXString NCLineNumberer::GetCurrentText() const { return FormatWholeNumber(fFormat, fCurrent); }

int16_t NCLineNumberer::Advance()
{
    fCurrent = static_cast<int16_t>(fCurrent + fIncrement);
    return fIncrement;
}

TXString NCLineNumberer::NextValueText()
{
    TXString text = GetCurrentText();
    Advance();
    return text;
}

NCLineNumberer& GetLineNumberer() { return NCLineNumberer::Instance(); }
void SetLineNumberStart(int32_t value) { GetLineNumberer().SetStart(value); }
void SetLineNumberIncrement(int32_t value) { GetLineNumberer().SetIncrement(value); }
void SetLineNumberFormat(const TXString& format) { GetLineNumberer().SetFormat(format); }
void ResetLineNumbers() { GetLineNumberer().Reset(); }
TXString GetCurrentLineNumberText() { return GetLineNumberer().GetCurrentText(); }
int16_t AdvanceLineNumber() { return GetLineNumberer().Advance(); }

TXString ReplaceLineNumbers(const TXString& placeholder, const TXString& text)
{
    TXString result = text;
    ReplaceAllOccurrences(GetLineNumberer(), placeholder, result);
    return result;
}

TXString GetLineNumberStartText() { return TXString::FromInt(GetLineNumberer().GetStart()); }
TXString GetLineNumberIncrementText() { return TXString::FromInt(GetLineNumberer().GetIncrement()); }
TXString GetLineNumberFormat() { return GetLineNumberer().GetFormat(); }

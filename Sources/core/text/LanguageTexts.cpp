#include "core/text/LanguageTexts.h"

#include "core/files/LWFileReader.h"

namespace {
TXString NormalisedCode(TXString code)
{
    code.ReplaceChar('_', '-');
    code.MakeUpper();
    return code;
}
}  // namespace

TXString GetLanguageCode()
{
    LWFileReader reader;
    if (reader.OpenDataFile("Language.txt") != 0)
        return TXString();
    return reader.GetTextDefault("Code", TXString());
}

bool CompareLanguageCodes(const TXString& a, const TXString& b)
{
    return NormalisedCode(a).EqualNoCase(NormalisedCode(b).view());
}

bool IsUserLanguage(const TXString& code)
{
    return CompareLanguageCodes(GetLanguageCode(), code);
}

bool IsLanguageCode(const TXString& code)
{
    const TXString userCode = GetLanguageCode();
    return !userCode.IsEmpty() && CompareLanguageCodes(userCode, code);
}

TXString DefaultLanguageText(const TXString& text)
{
    const size_t at = text.FindExact("[");
    return (at != TXString::npos && at > 0) ? text.Left(at) : text;
}

TXString SelectLanguageText(const TXString& code, const TXString& text)
{
    const TXString key = "[" + code + ":";
    const size_t at = text.Find(key.view());
    if (at == TXString::npos || at == 0)
        return DefaultLanguageText(text);
    const size_t from = at + key.GetLength();
    const size_t end = text.FindExact("]", from);
    return text.Mid(from, end == TXString::npos ? TXString::npos : end - from);
}

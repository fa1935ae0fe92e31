#include "formula/FormulaStackElement.h"

#include <cstdio>
#include <cstdlib>

#include "core/DebugTrace.h"
#include "core/Tolerance.h"

TXString FormulaNumberText(double value)
{
    // Nearly every number fits the stack buffer: one formatting pass. "%f" of 1e300 has over 300 digits,
    // so a longer text is formatted again into a buffer of the length the first call gave.
    char small[64];
    const int needed = std::snprintf(small, sizeof small, "%f", value);
    if (needed <= 0)
        return TXString();
    std::string large;
    const char* text = small;
    if (static_cast<size_t>(needed) >= sizeof small) {
        large.resize(static_cast<size_t>(needed));
        std::snprintf(large.data(), large.size() + 1, "%f", value);
        text = large.data();
    }
    size_t length = static_cast<size_t>(needed);
    while (length > 1 && text[length - 1] == '0')
        --length;
    if (text[length - 1] == '.')
        --length;
    return TXString(text, length);
}

TXString FormulaStackElement::ToText() const
{
    if (fKind == kNumber)
        return FormulaNumberText(fNumber);
    return fText;
}

void FormulaStackElement::ConvertToText()
{
    if (fKind == kNumber)
        SetText(ToText());
}

void FormulaStackElement::ConvertToNumber()
{
    if (fKind == kText)
        SetNumber(std::strtod(fText.c_str(), nullptr));
}

bool FormulaStackElement::IsTrue() const
{
    if (fKind == kNumber)
        return fNumber < -1e-7 || fNumber > 1e-7;
    if (fKind == kUndefined)
        return false;
    TXString lower = fText;
    lower.MakeLower();
    if (lower.IsEmpty())
        return false;
    const std::string& t = lower.bytes();
    if (t == "ja" || t == "yes" || t == "true" || t == "on" || t == "1")
        return true;
    if (t == "nein" || t == "no" || t == "false" || t == "off" || t == "0")
        return false;
    return true;
}

bool FormulaStackElement::Equals(const FormulaStackElement& other) const
{
    if (fKind != other.fKind)
        return false;
    if (fKind == kUndefined)
        return true;
    if (fKind == kNumber)
        return IsNearlyEqualWithin(fNumber, other.fNumber, kNearlyEqualTolerance);
    return fText.EqualNoCase(other.fText.view());
}

FormulaStackElementList& FormulaStackElementList::operator=(const FormulaStackElementList& other)
{
    if (this == &other)
        return *this;
    fElements.clear();
    for (const auto& e : other.fElements)
        Append(*e);
    return *this;
}

int32_t FormulaStackElementList::Find(const FormulaStackElement& element) const
{
    for (size_t i = 0; i < fElements.size(); ++i)
        if (fElements[i]->Equals(element))
            return static_cast<int32_t>(i);
    return -1;
}

FormulaStackElement FormulaStackElementList::RemoveLast()
{
    if (fElements.empty())
        return FormulaStackElement();
    FormulaStackElement last = *fElements.back();
    fElements.pop_back();
    return last;
}

TXString FormulaStackElementList::Join(const FormulaStackElement& separator, size_t limit) const
{
    const TXString sep = separator.ToText();
    TXString result;
    for (size_t i = 0; i < fElements.size() && result.GetLength() <= limit; ++i) {
        if (i > 0)
            result += sep;
        result += fElements[i]->ToText();
    }
    return result;
}

const FormulaStackElement* FormulaStackElementList::GetAt(int32_t position) const
{
    if (position < 0 || static_cast<size_t>(position) >= fElements.size())
        return nullptr;
    return fElements[static_cast<size_t>(position)].get();
}

FormulaStackElement* FormulaStackElementList::GetAt(int32_t position)
{
    return const_cast<FormulaStackElement*>(static_cast<const FormulaStackElementList*>(this)->GetAt(position));
}

void FormulaStackElementList::Dump() const
{
    if (fElements.empty()) {
        DebugTrace("FormulaStackElementList is EMPTY");
        return;
    }
    for (size_t i = 0; i < fElements.size(); ++i) {
        const FormulaStackElement* e = fElements[i].get();
        if (!e)
            DebugTrace("Element %zu is UNDEFINIED (NULL POINTER)", i);
        else if (e->IsUndefined())
            DebugTrace("Element %zu is NULL", i);
        else if (e->IsNumber())
            DebugTrace("Element %zu is REAL: %g", i, e->GetNumber());
        else
            DebugTrace("Element %zu is STRING: %s", i, e->Text().c_str());
    }
}

/*
 * Converts, tests and compares single formula values and keeps lists of them. The kind decides
 * which member counts; setting a number or a text resets the other member. Conversions change a
 * value in place, while comparison never converts, so callers must bring both sides to one kind
 * first. A list owns a separate copy of each appended value and gives out copies or pointers that
 * it still owns.
 */
#include "formula/FormulaStackElement.h"

#include <cstdio>
#include <cstdlib>

#include "core/files/DebugTrace.h"
#include "core/text/MillimetreText.h"
#include "core/text/Tolerance.h"

TXString FormulaNumberText(double value)
{
    std::string text = FixedNumberText(value, 6).bytes();
    // Six decimals are always present here, so the loop stops at the point at the latest: 100 goes
    // from 100.000000 to "100." and then "100", keeping its own zeros.
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return TXString(std::move(text));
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
    // strtod takes the longest numeric start: "12abc" gives 12 and "abc" gives 0, without an
    // error. An undefined value stays undefined.
    if (fKind == kText)
        SetNumber(std::strtod(fText.c_str(), nullptr));
}

bool FormulaStackElement::IsTrue() const
{
    // NaN fails both comparisons and so counts as false.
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
    // Any other text is true, even "0.0", although the number 0 is false.
    return true;
}

bool FormulaStackElement::Equals(const FormulaStackElement& other) const
{
    // The number 1 and the text "1" are therefore different, which also holds for Find.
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
    // Clearing first would destroy the source of a self-assignment.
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
    // Copied before pop_back destroys the element.
    FormulaStackElement last = *fElements.back();
    fElements.pop_back();
    return last;
}

TXString FormulaStackElementList::Join(const FormulaStackElement& separator, size_t limit) const
{
    const TXString sep = separator.ToText();
    TXString result;
    // The limit is tested before an element is added, so the result may exceed it: "abc", "def",
    // "ghi" with "," and limit 5 stop at "abc,def". A length above the limit tells the caller that
    // it was reached.
    for (size_t i = 0; i < fElements.size() && result.GetLength() <= limit; ++i) {
        if (i > 0)
            result += sep;
        result += fElements[i]->ToText();
    }
    return result;
}

const FormulaStackElement* FormulaStackElementList::GetAt(int32_t position) const
{
    // Positions start at 0; the sign is tested first because the cast would turn a negative
    // position into a huge one.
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

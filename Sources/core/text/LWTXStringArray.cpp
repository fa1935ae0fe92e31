#include "core/text/LWTXStringArray.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "core/text/LWTXString.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostUnits.h"

namespace {

// The C library's decimal conversion: leading blanks, the longest number, 0 when none.
double LeadingNumber(const TXString& text)
{
    return text.atof();
}

int Sign(double a, double b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

TXString ForDisplay(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

TXString FromDisplay(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

}  // namespace

int LWStringVergleicher::Compare(const TXString& a, const TXString& b) const
{
    const std::string& x = a.bytes();
    const std::string& y = b.bytes();
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        int cx = static_cast<uint8_t>(FoldAZ(x[i]));
        int cy = static_cast<uint8_t>(FoldAZ(y[i]));
        if (cx != cy)
            return cx - cy;
    }
    // A shorter text compares as if followed by its terminator.
    if (x.size() == y.size())
        return 0;
    return x.size() < y.size() ? -static_cast<uint8_t>(FoldAZ(y[n])) : static_cast<uint8_t>(FoldAZ(x[n]));
}

int LWNummerVergleicher::Compare(const TXString& a, const TXString& b) const
{
    return Sign(LeadingNumber(a), LeadingNumber(b));
}

int LWDimStringVergleicher::Compare(const TXString& a, const TXString& b) const
{
    double x = 0, y = 0;
    if (!Host().Units().DimensionTextToLength(a, x))
        x = 0;
    if (!Host().Units().DimensionTextToLength(b, y))
        y = 0;
    return Sign(x, y);
}

void LWTXStringArray::Assign(const TXStringArray& source)
{
    if (&source == this)
        return;
    Clear();
    for (const TXString& text : source)
        Append(text);
}

bool LWTXStringArray::Contains(const TXString& text) const
{
    for (const TXString& entry : *this)
        if (entry == text)
            return true;
    return false;
}

bool LWTXStringArray::Differs(const TXStringArray& other) const
{
    if (GetSize() != other.GetSize())
        return true;
    for (size_t i = 0; i < GetSize(); ++i)
        if (!(GetAt(i) == other.GetAt(i)))
            return true;
    return false;
}

bool LWTXStringArray::AllNumeric() const
{
    for (const TXString& entry : *this)
        if (!LWTXString(entry).IsDecimalNumber())
            return false;
    return true;
}

TXString LWTXStringArray::Join(const TXString& separator, const TXString& before, const TXString& after) const
{
    TXString text;
    bool first = true;
    for (const TXString& entry : *this) {
        if (!first)
            text += separator;
        first = false;
        text += before;
        text += entry;
        text += after;
    }
    return text;
}

void LWTXStringArray::AppendUnique(const TXString& text)
{
    if (!Contains(text))
        Append(text);
}

void LWTXStringArray::AppendUniqueNonEmpty(const TXString& text)
{
    if (!text.IsEmpty())
        AppendUnique(text);
}

void LWTXStringArray::AppendAll(const TXStringArray& source)
{
    // A copy first, so appending an array to itself doubles it once.
    std::vector<TXString> items = source.items();
    for (const TXString& text : items)
        Append(text);
}

void LWTXStringArray::AppendAllTo(TXStringArray& target) const
{
    std::vector<TXString> items = this->items();
    for (const TXString& text : items)
        target.Append(text);
}

void LWTXStringArray::AppendMissing(const TXStringArray& source)
{
    std::vector<TXString> items = source.items();
    for (const TXString& text : items)
        AppendUnique(text);
}

void LWTXStringArray::AppendMissingTo(const TXStringArray& source, TXStringArray& target) const
{
    std::vector<TXString> items = source.items();
    for (const TXString& text : items)
        if (!Contains(text))
            target.Append(text);
}

void LWTXStringArray::RemoveAt(ptrdiff_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= GetSize())
        return;
    Erase(static_cast<size_t>(index));
}

void LWTXStringArray::RemoveAll(const TXStringArray& other)
{
    std::vector<TXString> items = other.items();
    for (const TXString& text : items) {
        ptrdiff_t at = Find(text);
        if (at >= 0)
            Erase(static_cast<size_t>(at));
    }
}

void LWTXStringArray::PrefixAll(const TXString& prefix)
{
    for (TXString& entry : *this)
        entry = prefix + entry;
}

void LWTXStringArray::Swap(size_t i, size_t j)
{
    if (i < GetSize() && j < GetSize())
        std::swap(items()[i], items()[j]);
}

void LWTXStringArray::SplitText(const TXString& separator, const TXString& text)
{
    Clear();
    if (separator.IsEmpty()) {
        if (!text.IsEmpty())
            Append(text);
        return;
    }
    size_t pos = 0;
    for (;;) {
        size_t at = text.FindExact(separator.view(), pos);
        if (at == TXString::npos)
            break;
        Append(text.Mid(pos, at - pos));
        pos = at + separator.GetLength();
    }
    TXString rest = text.Mid(pos);
    if (!rest.IsEmpty())
        Append(rest);
}

void LWTXStringArray::BubbleSort(const LWVergleicher& comparer, size_t start)
{
    auto& entries = items();
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (size_t i = start; i + 1 < entries.size(); ++i) {
            if (comparer.Compare(entries[i], entries[i + 1]) > 0) {
                std::swap(entries[i], entries[i + 1]);
                exchanged = true;
            }
        }
    }
}

void LWTXStringArray::MergeSort(const LWVergleicher& comparer, size_t start)
{
    auto& entries = items();
    if (start >= entries.size())
        return;
    // Bottom-up: runs of 1, 2, 4, ... merged, the left run's entry first when the two compare equal, so
    // the order is an exchange sort's; any comparer ends in a rearrangement of the entries.
    std::vector<TXString> run(std::make_move_iterator(entries.begin() + ptrdiff_t(start)),
                              std::make_move_iterator(entries.end()));
    std::vector<TXString> merged(run.size());
    const size_t n = run.size();
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t low = 0; low < n; low += 2 * width) {
            const size_t middle = std::min(low + width, n), high = std::min(low + 2 * width, n);
            size_t i = low, j = middle, out = low;
            while (i < middle && j < high)
                merged[out++] = std::move(comparer.Compare(run[i], run[j]) > 0 ? run[j++] : run[i++]);
            while (i < middle)
                merged[out++] = std::move(run[i++]);
            while (j < high)
                merged[out++] = std::move(run[j++]);
        }
        run.swap(merged);
    }
    std::move(run.begin(), run.end(), entries.begin() + ptrdiff_t(start));
}

void LWTXStringArray::SortFrom(size_t start)
{
    MergeSort(LWStringVergleicher(), start);
}

void LWTXStringArray::SortNumeric()
{
    BubbleSort(LWNummerVergleicher(), 0);
}

void LWTXStringArray::SortDimensions()
{
    BubbleSort(LWDimStringVergleicher(), 0);
}

void LWTXStringArray::SortSmart()
{
    if (AllNumeric())
        SortNumeric();
    else
        Sort();
}

TXString LWTXStringArray::GetAtForDisplay(size_t index) const
{
    return ForDisplay(GetAt(index));
}

TXString LWTXStringArray::GetAtFromDisplay(size_t index) const
{
    return FromDisplay(GetAt(index));
}

void LWTXStringArray::AppendForDisplay(const TXString& text)
{
    Append(ForDisplay(text));
}

void LWTXStringArray::AppendFromDisplay(const TXString& text)
{
    Append(FromDisplay(text));
}

void LWTXStringArray::SetAtFromDisplay(size_t index, const TXString& text)
{
    SetAt(index, FromDisplay(text));
}

void LWTXStringArray::ConvertAllForDisplay()
{
    for (TXString& entry : *this)
        entry = ForDisplay(entry);
}

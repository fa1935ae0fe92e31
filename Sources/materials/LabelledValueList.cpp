/*
 * Groups labels under equal values in a plain vector, searched from the front, so that first-seen
 * order is kept for the text output.
 */
#include "materials/LabelledValueList.h"

void LabelledValueList::Add(const TXString& value, const TXString& label)
{
    if (value.IsEmpty() || value.EqualExact(" "))
        return;
    // Adding "Oak" for ED1 and then "OAK" for ED2 leaves one entry, spelled "Oak", with both
    // labels. The same label added twice is listed twice.
    for (Entry& entry : fEntries)
        if (entry.value == value) {
            entry.labels.push_back(label);
            return;
        }
    fEntries.push_back({value, {label}});
}

int LabelledValueList::Find(const TXString& value) const
{
    for (size_t i = 0; i < fEntries.size(); ++i)
        if (fEntries[i].value == value)
            return int(i);
    return -1;
}

TXString LabelledValueList::GetLabel(size_t index, size_t label) const
{
    // Both indices are checked, the entry first, because the label count can only be read from an
    // existing entry.
    return index < fEntries.size() && label < fEntries[index].labels.size() ? fEntries[index].labels[label] : TXString();
}

TXString LabelledValueList::GetEntryText(size_t index) const
{
    if (index >= fEntries.size())
        return TXString();
    const Entry& entry = fEntries[index];
    TXString text;
    for (size_t i = 0; i < entry.labels.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += entry.labels[i];
    }
    text += ": ";
    text += entry.value;
    return text;
}

TXString LabelledValueList::GetText() const
{
    TXString text;
    for (size_t i = 0; i < fEntries.size(); ++i)
        text += GetEntryText(i);
    return text;
}

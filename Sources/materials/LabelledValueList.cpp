#include "materials/LabelledValueList.h"

void LabelledValueList::Add(const TXString& value, const TXString& label)
{
    if (value.IsEmpty() || value.EqualExact(" "))
        return;
    for (Entry& entry : fEntries)
        if (entry.value == value) {
            entry.labels.push_back(label);
            return;
        }
    fEntries.push_back({value, {label}});
}

TXString LabelledValueList::GetText() const
{
    TXString text;
    for (const Entry& entry : fEntries) {
        for (size_t i = 0; i < entry.labels.size(); ++i) {
            if (i > 0)
                text += ", ";
            text += entry.labels[i];
        }
        text += ": ";
        text += entry.value;
    }
    return text;
}

/*
 * Answers list operations by looking up the name in the base dictionary and passing the call on to
 * the list found there. Reads of an unknown name give a neutral result and add no entry, while the
 * two append operations create the list. SetList puts a new list into the store and frees the one
 * it replaces; the destructor frees the rest.
 */
#include "formula/NCFormulaListVariables.h"

#include "core/files/DebugTrace.h"

NCFormulaListVariables::~NCFormulaListVariables()
{
    // The dictionary holds plain pointers, so the lists must be freed while its entries still
    // exist.
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetValueAt(i);
}

FormulaStackElementList* NCFormulaListVariables::FindList(const TXString& name) const
{
    // The base is named because this class's own Find, which searches inside a list, hides it.
    const int32_t i = LWDictionary::Find(name);
    return i < 0 ? nullptr : GetValueAt(i);
}

void NCFormulaListVariables::SetList(const TXString& name, FormulaStackElementList* list)
{
    const int32_t i = LWDictionary::Find(name);
    if (i >= 0) {
        // The old list dies here, so a pointer got earlier from FindList dangles afterwards. The
        // list passed in must not be the stored one.
        delete GetValueAt(i);
        GetValueAt(i) = list;
    } else {
        Add(name, list);
    }
}

// An existing name loses its values and gets a new list object; DeleteAll empties the same object
// and ignores unknown names.
void NCFormulaListVariables::CreateEmptyList(const TXString& name) { SetList(name, new FormulaStackElementList); }

void NCFormulaListVariables::Append(const TXString& name, const FormulaStackElement& value)
{
    if (FormulaStackElementList* list = FindList(name)) {
        list->Append(value);
        return;
    }
    auto* list = new FormulaStackElementList;
    list->Append(value);
    SetList(name, list);
}

void NCFormulaListVariables::AppendUnique(const TXString& name, const FormulaStackElement& value)
{
    if (FormulaStackElementList* list = FindList(name)) {
        if (list->Find(value) < 0)
            list->Append(value);
        return;
    }
    // A list about to be created holds no duplicate, so Append can do the rest.
    Append(name, value);
}

FormulaStackElement NCFormulaListVariables::Pop(const TXString& name)
{
    FormulaStackElementList* list = FindList(name);
    return list ? list->RemoveLast() : FormulaStackElement();
}

void NCFormulaListVariables::DeleteAll(const TXString& name)
{
    if (FormulaStackElementList* list = FindList(name))
        list->Clear();
}

int32_t NCFormulaListVariables::GetSize(const TXString& name) const
{
    const FormulaStackElementList* list = FindList(name);
    return list ? list->GetCount() : 0;
}

FormulaStackElement NCFormulaListVariables::GetAt(const TXString& name, int32_t index) const
{
    const FormulaStackElementList* list = FindList(name);
    const FormulaStackElement* e = list ? list->GetAt(index) : nullptr;
    return e ? *e : FormulaStackElement();
}

void NCFormulaListVariables::SetAt(const TXString& name, int32_t index, const FormulaStackElement& value)
{
    FormulaStackElementList* list = FindList(name);
    // Overwrites an existing element only: an unknown name, or an index for which the list gives
    // null, changes nothing.
    if (FormulaStackElement* e = list ? list->GetAt(index) : nullptr)
        *e = value;
}

int32_t NCFormulaListVariables::Find(const TXString& name, const FormulaStackElement& value) const
{
    const FormulaStackElementList* list = FindList(name);
    return list ? list->Find(value) : -1;
}

TXString NCFormulaListVariables::Join(const TXString& name, const FormulaStackElement& separator) const
{
    const FormulaStackElementList* list = FindList(name);
    return list ? list->Join(separator) : TXString();
}

void NCFormulaListVariables::Dump() const
{
    if (IsEmpty()) {
        DebugTrace("NCFormulaListVariables is EMPTY");
        return;
    }
    for (int32_t i = 0; i < GetCount(); ++i) {
        DebugTrace("KEY %s", GetKeyAt(i).c_str());
        GetValueAt(i)->Dump();
    }
}

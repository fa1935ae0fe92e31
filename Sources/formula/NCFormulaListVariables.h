#pragma once
// The named lists that template formulas keep across evaluations of one export. The store owns every
// list; values are copied in and out. Names compare without regard to case.

#include <cstddef>
#include <cstdint>

#include "core/text/LWDictionary.h"
#include "formula/FormulaStackElement.h"

class NCFormulaListVariables : public LWDictionary<TXString, FormulaStackElementList*> {
public:
    NCFormulaListVariables() = default;
    ~NCFormulaListVariables() override;
    NCFormulaListVariables(const NCFormulaListVariables&) = delete;
    NCFormulaListVariables& operator=(const NCFormulaListVariables&) = delete;

    // The list of that name, null when there is none.
    FormulaStackElementList* FindList(const TXString& name) const;

    void CreateEmptyList(const TXString& name);
    void Append(const TXString& name, const FormulaStackElement& value);
    void AppendUnique(const TXString& name, const FormulaStackElement& value);
    FormulaStackElement Pop(const TXString& name);
    void DeleteAll(const TXString& name);
    int32_t GetSize(const TXString& name) const;
    FormulaStackElement GetAt(const TXString& name, int32_t index) const;
    void SetAt(const TXString& name, int32_t index, const FormulaStackElement& value);
    int32_t Find(const TXString& name, const FormulaStackElement& value) const;
    TXString Join(const TXString& name, const FormulaStackElement& separator) const;
    void Dump() const;

private:
    // Replaces the list of an existing name, else adds an entry.
    void SetList(const TXString& name, FormulaStackElementList* list);
};

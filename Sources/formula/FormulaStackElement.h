#pragma once
// A value of the formula language (undefined, a number or a text) and an ordered list of owned values,
// the value of a list variable. Shared by the formula language and the NC template engine's list store.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class FormulaStackElement {
public:
    enum : int16_t { kUndefined = 0, kNumber = 1, kText = 2 };

    FormulaStackElement() = default;
    explicit FormulaStackElement(double number) { SetNumber(number); }
    explicit FormulaStackElement(const TXString& text) { SetText(text); }
    FormulaStackElement(const FormulaStackElement&) = default;
    FormulaStackElement& operator=(const FormulaStackElement&) = default;

    void SetNumber(double number) { fKind = kNumber; fNumber = number; fText.Clear(); }
    void SetText(const TXString& text) { fKind = kText; fNumber = 0; fText = text; }
    void SetUndefined() { fKind = kUndefined; fNumber = 0; fText.Clear(); }

    bool IsNumber() const { return fKind == kNumber; }
    bool IsText() const { return fKind == kText; }
    bool IsUndefined() const { return fKind == kUndefined; }
    int16_t GetKind() const { return fKind; }

    double GetNumber() const { return fNumber; }
    TXString GetText() const { return fText; }
    const TXString& Text() const { return fText; }
    size_t GetTextLength() const { return fText.GetLength(); }
    void AppendText(const FormulaStackElement& other) { fText += other.fText; }

    // "%f" without trailing zeros and without a trailing point; a text as it is; undefined: empty.
    TXString ToText() const;
    void ConvertToText();
    void ConvertToNumber();
    bool IsTrue() const;

    // Same kind and equal: numbers within 1e-13, texts without regard to the case of A-Z.
    bool Equals(const FormulaStackElement& other) const;

private:
    int16_t fKind = kUndefined;
    double fNumber = 0;
    TXString fText;
};

// "%f" of a number with its trailing zeros and point removed (0.0000001 gives 0, -0.0000001 gives -0).
TXString FormulaNumberText(double value);

class FormulaStackElementList {
public:
    FormulaStackElementList() = default;
    FormulaStackElementList(const FormulaStackElementList& other) { *this = other; }
    FormulaStackElementList& operator=(const FormulaStackElementList& other);
    virtual ~FormulaStackElementList() = default;

    void Append(const FormulaStackElement& element) { fElements.push_back(std::make_unique<FormulaStackElement>(element)); }
    int32_t GetCount() const { return static_cast<int32_t>(fElements.size()); }
    // Position of the first equal element, or -1.
    int32_t Find(const FormulaStackElement& element) const;
    bool Contains(const FormulaStackElement& element) const { return Find(element) >= 0; }
    // An undefined element when the list is empty.
    FormulaStackElement RemoveLast();
    // Stops once the text is longer than limit.
    TXString Join(const FormulaStackElement& separator, size_t limit = TXString::npos) const;
    void Clear() { fElements.clear(); }
    // Null outside the list.
    const FormulaStackElement* GetAt(int32_t position) const;
    FormulaStackElement* GetAt(int32_t position);
    void Dump() const;

private:
    std::vector<std::unique_ptr<FormulaStackElement>> fElements;
};

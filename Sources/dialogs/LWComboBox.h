#pragma once
// A combo box control of a framework dialog (or tab page) behind one object, filled from a column of a
// record file. The board combo box filled from a catalogue table lives with the database layer.

#include <cstdint>

#include "core/files/LWDatei.h"
#include "sdk/TXString.h"

class ExternalDialog;

class LWComboBoxBase {
public:
    virtual ~LWComboBoxBase() = default;
    virtual int AddEntry(const TXString& text) = 0;
    // Every record of the file (comment lines skipped) adds the text of the column.
    virtual void FillFromFile(LWDatei& file, int16_t column);
};

class LWComboBox : public LWComboBoxBase {
public:
    static constexpr size_t kBufferSize = 4096;
    static constexpr size_t kMaxPascalLength = 255;

    LWComboBox() = default;
    // The dialog as first owner.
    LWComboBox(ExternalDialog* dialog, int16_t id, int16_t controlId, int16_t value);
    // A tab page as second owner.
    LWComboBox(int16_t id, int16_t controlId, int16_t value, ExternalDialog* page);
    ~LWComboBox() override = default;

    int AddEntry(const TXString& text) override;

    int16_t GetId() const { return fId; }
    int16_t GetControlId() const { return fControlId; }
    void Clear();
    void ReadText();
    void WriteText();
    void Enable(bool enable);
    void GetSelection(int& index, TXString& text);
    void GetEntryText(int index, TXString& text);
    // The entry text as a length-prefixed string (at most 255 characters) in a buffer of 256 bytes.
    unsigned char* GetEntryPascalText(int index, unsigned char* buffer);
    int GetSelectedIndex();
    // The selected entry's text; for no selection or the first entry the control's own text, where
    // an empty text or "-" stands for none.
    TXString GetSelectedText();
    void SelectText(const TXString& text);

    const TXString& GetBuffer() const { return fBuffer; }
    void SetBuffer(const TXString& text);
    int32_t GetEntryCount() const { return fEntryCount; }

protected:
    ExternalDialog* Owner() const { return fDialog ? fDialog : fPage; }

    ExternalDialog* fDialog = nullptr;
    ExternalDialog* fPage = nullptr;
    int16_t fId = 0;
    int16_t fControlId = 0;
    int16_t fValue = 0;
    int32_t fEntryCount = 0;
    // Bounded to kBufferSize - 1 bytes.
    TXString fBuffer;
};

class LWComboBoxFileFiller : public LWDateiLineProcessor {
public:
    LWComboBoxFileFiller(LWComboBoxBase& target, int16_t column) : fTarget(target), fColumn(column) {}
    int ProcessLine(LWDatei& file) override;
    void AddText(const TXString& text) { fTarget.AddEntry(text); }

private:
    LWComboBoxBase& fTarget;
    int16_t fColumn;
};

#include "dialogs/LWComboBox.h"

#include <algorithm>
#include <cstring>

#include "dialogs/ExternalDialog.h"

void LWComboBoxBase::FillFromFile(LWDatei& file, int16_t column)
{
    LWComboBoxFileFiller filler(*this, column);
    file.ForEachLine(filler);
}

int LWComboBoxFileFiller::ProcessLine(LWDatei& file)
{
    AddText(file.GetFieldText(fColumn));
    return 0;
}

LWComboBox::LWComboBox(ExternalDialog* dialog, int16_t id, int16_t controlId, int16_t value)
    : fDialog(dialog), fId(id), fControlId(controlId), fValue(value)
{
}

LWComboBox::LWComboBox(int16_t id, int16_t controlId, int16_t value, ExternalDialog* page)
    : fPage(page), fId(id), fControlId(controlId), fValue(value)
{
}

int LWComboBox::AddEntry(const TXString& text)
{
    ExternalDialog* owner = Owner();
    if (!owner)
        return -1;
    const int index = owner->AddComboEntry(fId, text);
    if (index >= 0)
        ++fEntryCount;
    return index;
}

void LWComboBox::SetBuffer(const TXString& text)
{
    fBuffer = text.GetLength() < kBufferSize ? text : text.Left(kBufferSize - 1);
}

void LWComboBox::Clear()
{
    if (ExternalDialog* owner = Owner())
        owner->ClearCombo(fId);
    fEntryCount = 0;
}

void LWComboBox::ReadText()
{
    ExternalDialog* owner = Owner();
    if (!owner)
        return;
    char buffer[kBufferSize] = {};
    owner->GetItemTextBuffer(fId, buffer, static_cast<int>(kBufferSize));
    fBuffer = buffer;
}

void LWComboBox::WriteText()
{
    if (ExternalDialog* owner = Owner())
        owner->SetItemText(fId, fBuffer);
}

void LWComboBox::Enable(bool enable)
{
    if (ExternalDialog* owner = Owner())
        owner->EnableItem(fControlId, enable);
}

void LWComboBox::GetSelection(int& index, TXString& text)
{
    index = -1;
    text.Clear();
    if (ExternalDialog* owner = Owner())
        owner->GetComboSelection(fControlId, index, text);
}

void LWComboBox::GetEntryText(int index, TXString& text)
{
    text.Clear();
    if (ExternalDialog* owner = Owner())
        text = owner->GetComboTextString(fControlId, index);
}

unsigned char* LWComboBox::GetEntryPascalText(int index, unsigned char* buffer)
{
    if (!buffer)
        return buffer;
    TXString text;
    GetEntryText(index, text);
    const size_t length = std::min(text.GetLength(), kMaxPascalLength);
    std::memcpy(buffer + 1, text.c_str(), length);
    buffer[0] = static_cast<unsigned char>(length);
    return buffer;
}

int LWComboBox::GetSelectedIndex()
{
    ExternalDialog* owner = Owner();
    return owner ? owner->GetComboIndex(fControlId) : -1;
}

TXString LWComboBox::GetSelectedText()
{
    int index = -1;
    TXString text;
    GetSelection(index, text);
    if (index <= 0) {
        ExternalDialog* owner = Owner();
        text = owner ? owner->GetItemText(fControlId) : TXString();
        if (text == "-")
            text.Clear();
    }
    return text;
}

void LWComboBox::SelectText(const TXString& text)
{
    ExternalDialog* owner = Owner();
    if (!owner)
        return;
    owner->SelectComboText(fControlId, text);
    owner->SetItemText(fControlId, text);
}

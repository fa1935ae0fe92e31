#pragma once
// Base of the catalogue editors (boards, coverings, finishes, edge bandings and handles): the list
// of records, Add, Duplicate and Delete, the fields every catalogue row has and the texture popup. The
// editor changes its records in memory only; the command that opened it writes them back after OK.

#include <cstdint>
#include <set>

#include "dialogs/LayoutManagerDialog.h"
#include "materials/AVMaterialInfoListe.h"

class CADResourceList;
class ResourcePullDown;

class MaterialBearbeitenDialog : public LayoutManagerDialog {
public:
    // Items every editor has.
    enum : int16_t {
        kOKButton = 1, kRecordGroup = 10, kRecordList = 11, kAddButton = 12, kDuplicateButton = 13,
        kDeleteButton = 14, kIdField = 17, kDescriptionField = 19, kTextureField = 21, kTexturePopup = 22,
        kSupplierField = 25, kOrderNumberField = 27, kPriceField = 29, kMarkupField = 32, kWasteField = 36,
        kUnitPopup = 39
    };

    explicit MaterialBearbeitenDialog(AVMaterialInfoListe& records);
    ~MaterialBearbeitenDialog() override;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    // Fills the list with a row per record, sorted by id, and makes the texture list and popup.
    void LoadRecords();
    // The texture popup: "Unknown", then the textures.
    void FillTexturePopup();

    // Overridable steps, in slot order.
    virtual void AddListRowAt(int16_t index);
    virtual void AddListRow(int16_t index);
    virtual void ShowRecordFields(int16_t index);
    virtual void UpdateListRow(int16_t row);
    virtual void StoreRecordFields(int16_t index);
    // A new record for Add (the editors replace the base's "New board").
    virtual AVMaterialInfo* NewRecord();
    // A copy of the current record for Duplicate: id + " Copy", thickness 0, new.
    virtual AVMaterialInfo* CopyRecord();
    virtual void OnFieldsStored() {}
    virtual void OnRecordShown() {}
    virtual void EnableFields();

    void OnListSelection();
    void ShowCurrentRecord();
    void OnTextureChosen();
    void StoreCurrentRecord(intptr_t data);
    void AddRecord();
    void DuplicateRecord();
    void DeleteRecord();
    void EnableOK(bool enable);

    // A record added in this run and deleted again: saving it would delete a stored row of its id.
    bool IsLeftOutOfSave(int16_t index) const;
    int16_t GetSelectedRow() const { return fSelectedRow; }
    int16_t GetCurrentRecord() const { return fCurrentRecord; }

protected:
    bool HasItem(int16_t item) const;
    // Selects the record's unit in the unit popup; a text that is no unit name selects the first.
    void ShowUnit(const TXString& unit);
    bool HasCurrentRecord() const { return fRecords.IsValidIndex(fCurrentRecord); }
    AVMaterialInfo& Record(int16_t index) { return fRecords[index]; }
    // Appends a record to the records and the list, and makes its row the selected and current one.
    void AppendAndSelect(AVMaterialInfo* record);

    AVMaterialInfoListe& fRecords;
    int16_t fDeletedCount = 0;
    int16_t fIdColumn = 0;
    int16_t fDescriptionColumn = 1;
    int16_t fSupplierColumn = 2;
    int16_t fSelectedRow = -1;
    int16_t fCurrentRecord = -1;
    ResourcePullDown* fTexturePopup = nullptr;
    CADResourceList* fTextures = nullptr;

private:
    std::set<int16_t> fAdded;  // records added in this run
};

// Records and list texts cross to the dialog's character set and back.
TXString ToDialogCharset(const TXString& text);
TXString FromDialogCharset(const TXString& text);

// Delete the object, if any, and null the pointer.
void DeleteResourcePopup(ResourcePullDown** popup);
void DeleteResourceList(CADResourceList** list);

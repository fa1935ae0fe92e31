#pragma once
// The catalogue editor's dialog: per resource of the drawing and per catalogue language, the symbol
// type, supplier, flavour, attribute values, sales data and front-insertable sizes.

#include "catalogue/PlankettResourceInfos.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/SymbolPreviewPane.h"

class PlankettAdminDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kLanguagePopup = 12,
        kKindPopup = 13,
        kObjectList = 14,
        kTypeList = 15,
        kSupplierList = 16,
        kFlavourList = 17,
        kCopyButton = 18,
        kPasteButton = 19,
        kRenameButton = 20,
        kFrontPane = 38,
    };

    explicit PlankettAdminDialog(PlankettResourceInfos& infos);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    void ReadDialogSize(DialogPreferencesReader& reader) override;
    void WriteDialogSize(DialogPreferencesWriter& writer) override;

private:
    void StoreCurrentObject(const TXString& language);
    void LoadObject(const TXString& name, const TXString& language);
    void OnLanguageChanged(int32_t typeKey, const TXString& language);
    void FillObjectList(int16_t kindIndex);
    void FillSpecLists(const TXString& language);
    void ShowAttributeLabels(long type, const TXString& language);
    void ColourObjectRows();
    void RenameObject();
    void ReadControls(PlankettResourceInfo& record);
    void ShowRecord(const PlankettResourceInfo& record);
    int32_t GetSelectedKey(int16_t list);
    void SelectKey(int16_t list, long key);

    PlankettResourceInfos& fInfos;
    TXString fCurrentObject;
    TXString fCurrentLanguage;
    SymbolPreviewPane fPreview;
    PlankettResourceInfo fClipboard;
};

// The catalogue administration command: loads the drawing's resource infos, runs the dialog and saves
// them after OK or "Create Archive".
void RunPlankettAdmin();

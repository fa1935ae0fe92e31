#pragma once
// The settings dialogs of the lists: cutting list, boards, coverings, fittings, both edge lists, unit
// list and materials required. They differ only in which rows they have (told by their form below), so
// one course serves them all; each list keeps its own class, title and settings file.

#include <cstdint>

#include "lists/production/AVDialog.h"
#include "lists/cutting/ListSettings.h"

// What a list dialog has: 0 for an item it lacks. Labels are the item before their popup (sort labels
// too); the "Others..." button's empty label the item before the button.
struct ListDialogForm {
    int16_t title = 0;
    const char* settingsFile = "";
    const char* prefix = "";          // empty: no template row
    const char* templateConfig = "";
    int supplierKind = -1;            // -1: no supplier row
    int sortKeys = 0;                 // 0, 2 (three-key form) or 3 (six-key form)
    int16_t unitGroupPopup = 0;
    int16_t supplierPopup = 0;
    int16_t templatePopup = 0;
    int16_t othersButton = 0;
    int16_t worksheetGroup = 0;
    int16_t overwriteBox = 0;
    int16_t showBox = 0;
    int16_t sortPopups[3] = {0, 0, 0};
    int16_t perUnitBox = 0;
};

class AVListDialog : public AVDialog {
public:
    enum : int16_t { kNameLabel = 10, kNameField = 11 };
    // Alignment groups: the sort labels' right edges, the items' left edges, the upper rows' right edge.
    enum : int16_t { kAlignSortLabels = 111, kAlignRightEdges = 222, kAlignLeftEdges = 333 };

    explicit AVListDialog(const ListDialogForm& form) : fForm(form) {}

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;

    // The settings file in the Dialogs folder: defaults for a missing file or key.
    void LoadSettingsFile();
    // Takes the items into the values, then writes every key of the dialog (folders are not created).
    void SaveSettingsFile();
    // Copies the dialog's values into the fields its list's builder reads.
    void GetListSettings(ListSettings& settings) const;

    const ListDialogForm& GetForm() const { return fForm; }

private:
    void AddWorksheetGroup(int32_t dialog, int16_t above);
    void TakeItems();
    int SortCount() const { return fForm.sortKeys == 2 ? 2 : fForm.sortKeys == 3 ? 3 : 0; }
    bool IsSortPopup(int32_t item) const;

    const ListDialogForm& fForm;
};

class AVStuecklisteDialog : public AVListDialog {
public:
    AVStuecklisteDialog();
    static const ListDialogForm kForm;
};

class AVTraegermateriallisteDialog : public AVListDialog {
public:
    AVTraegermateriallisteDialog();
    static const ListDialogForm kForm;
};

class AVBelaglisteDialog : public AVListDialog {
public:
    AVBelaglisteDialog();
    static const ListDialogForm kForm;
};

class AVBeschlaglisteDialog : public AVListDialog {
public:
    AVBeschlaglisteDialog();
    static const ListDialogForm kForm;
};

class AVKantenlisteEinzelnDialog : public AVListDialog {
public:
    AVKantenlisteEinzelnDialog();
    static const ListDialogForm kForm;
};

class AVKantenlisteLFMDialog : public AVListDialog {
public:
    AVKantenlisteLFMDialog();
    static const ListDialogForm kForm;
};

class AVMoebellisteDialog : public AVListDialog {
public:
    AVMoebellisteDialog();
    static const ListDialogForm kForm;
};

class AVMaterialbedarfDialog : public AVListDialog {
public:
    AVMaterialbedarfDialog();
    static const ListDialogForm kForm;
};

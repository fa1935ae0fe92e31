#pragma once
// "Select accessory..." / "Edit accessory...": the accessory a worktop gets (a sink, a hob, a connector)
// picked from the catalogue of insertable worktop parts, with its insertion point (a new one) or its
// offsets, rotation and flush recess (a placed one), beside a preview of its symbol. The connector
// variant (ConnectorZubehoerAuswahlDialog) builds on this dialog and its view.

#include <cstdint>
#include <memory>

#include "core/settings/RegisteredOperation.h"
#include "dialogs/AlignmentView.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/SymbolPreviewPane.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// What the dialog asks of the areas above the worktop: the catalogue's small symbol picker, over the
// worktop insertables or the worktop connectors. Unfilled, nothing is chosen.
struct AccessoryDialogServices {
    // Starts at choice's symbol name; true with the chosen symbol, its library folder and file in choice.
    static RegisteredOperation<bool(bool connectors, SymbolInfo& choice)>& ChooseCountertopSymbol();
};

// The values being edited.
struct AccessoryChoice {
    TXString symbolName;
    TXString description;
    double xOffset = 0;
    double yOffset = 0;
    double zOffset = 0;
    double rotation = 0;
    WorldPt3 location{0, 0, 0};
    int32_t horizontal = WorktopAccessoryEntry::kModeBySymbol;
    int32_t vertical = WorktopAccessoryEntry::kModeBySymbol;
    bool flush = false;
    TXString libraryFolder;
    TXString libraryFile;
    TXString distances;
    int32_t quantity = 0;
};

// The nine insertion-point buttons (ids 101 to 109, row by row), each standing for a pair of alignment
// codes; the pair (5, 5) is the symbol's own origin and has no button.
class ZubehoerAlignmentView : public AlignmentView {
public:
    static constexpr int32_t kBase = 100;

    ZubehoerAlignmentView() : AlignmentView(kBase) {}

    // The codes of button 0 to 8; false for another number.
    static bool CodesOfButton(int button, int32_t& horizontal, int32_t& vertical);
    // The button of the codes; -1 when none stands for them.
    static int ButtonOfCodes(int32_t horizontal, int32_t vertical);

    // Nothing when no button is selected.
    void WriteAlignment(int32_t& horizontal, int32_t& vertical) const;
    // Button 0 when no button stands for the codes.
    void ShowAlignment(int32_t horizontal, int32_t vertical);
    void EnableAlignmentButtons(LayoutManagerDialog& dialog, bool disable);
    // With empty set, every button shows the picture "empty".
    void RefreshAlignmentButtons(LayoutManagerDialog& dialog, bool empty);
};

class ZubehoerAuswahlDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kSymbolGroup = 10,
        kChoose = 11,
        kSymbolName = 12,
        kDescription = 13,
        kAlignmentGroup = 15,
        kRotationLabel = 16,
        kRotation = 17,
        kXLabel = 18,
        kYLabel = 19,
        kZLabel = 20,
        kXOffset = 21,
        kYOffset = 22,
        kZOffset = 23,
        kFlush = 28,
        kInsertionGroup = 29,
        kOrigin = 30,
        kFlushGroup = 31,
        kOffsetGroup = 32,
    };
    static constexpr const char* kPreferenceFile = "WorktopAccessoriesDialog.txt";
    static constexpr const char* kRecessKey = "Z Recess Status";

    // edit: a placed accessory is edited (else a new one is inserted).
    explicit ZubehoerAuswahlDialog(bool edit);
    ~ZubehoerAuswahlDialog() override = default;

    void SetAccessory(const AccessoryChoice& choice);
    // Before SetAccessory, none.
    const AccessoryChoice* GetChoice() const { return fChoice.get(); }
    bool IsEdit() const { return fEdit; }

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    virtual void UpdateItems();
    virtual void ChooseAccessorySymbol();
    virtual void ReadRotation();
    // Writes the choice into the record: texts, sizes of the document's symbol, offsets and turn, the
    // codes (inserting only), the recess and the library.
    virtual void ApplyToAccessory(WorktopAccessoryEntry& record) const;

    // The entry's values as the dialog edits them, and back.
    static AccessoryChoice ChoiceOfEntry(const WorktopAccessoryEntry& entry);
    static void StoreCommonPart(const AccessoryChoice& choice, WorktopAccessoryEntry& record);

protected:
    AccessoryChoice& Choice();
    // The nine buttons and "Origin of symbol": a new accessory of this dialog.
    virtual bool HasInsertionPoint() const { return !fEdit; }
    // "Z:" and the depth field.
    virtual bool HasZItems() const { return true; }
    // The symbol's name, description and preview.
    void LoadSymbolItems();
    SymbolPreviewPane& Preview() { return fPreview; }
    ZubehoerAlignmentView& Alignment() { return fAlignment; }
    // The companion "-S" of the symbol holds a cut contour with a depth.
    static bool HasRecess(const TXString& symbolName);
    // The chosen symbol's name, description and library; both symbols imported. False on Cancel.
    bool PickSymbol(bool connectors);

private:
    std::unique_ptr<AccessoryChoice> fChoice;
    SymbolPreviewPane fPreview;
    ZubehoerAlignmentView fAlignment;
    bool fEdit;
};

// The layout: the symbol group; the alignment items (a placed accessory) or the insertion point (a new
// one); the Z field; the preview beside them.
class ZubehoerAuswahlDialogView {
public:
    ZubehoerAuswahlDialogView(ZubehoerAuswahlDialog& dialog, bool edit) : fDialog(dialog), fEdit(edit) {}
    virtual ~ZubehoerAuswahlDialogView() = default;

    // Answers the layout's id.
    virtual int32_t CreateLayout(SymbolPreviewPane& preview, ZubehoerAlignmentView& alignment);

protected:
    virtual void CreateSymbolGroup();
    virtual void CreateAlignmentItems();
    virtual void CreateInsertionPointGroup(ZubehoerAlignmentView& alignment);
    virtual void CreateZItems();
    void CreatePreview(SymbolPreviewPane& preview);
    // The group the items of the middle end in: the preview lies right of it.
    virtual int16_t LastGroup() const;

    int32_t Id() const { return fId; }
    bool IsEdit() const { return fEdit; }

private:
    ZubehoerAuswahlDialog& fDialog;
    bool fEdit;
    int32_t fId = 0;
};

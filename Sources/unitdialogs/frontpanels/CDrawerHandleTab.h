#pragma once
// The Handle page of the drawer dialog: the door handle page's list, preview and offsets on one picture
// of the drawer front, on which up to two handles are placed. The first click places the first handle,
// a click elsewhere the second; turning the first off makes the second the first, and the only handle
// clicked off moves to the centre. A handle strip takes a whole edge. The document-defaults variant
// shows a message in place of its controls.

#include "fronts/builders/DrawerHandleDefinition.h"
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"

class FrontElement;

class CDrawerHandleTab : public CDrawerDialogTab {
public:
    static constexpr int kTemplate = 11138;
    enum : int {
        kTree = 7675, kLabel = 7992, kPreview = 7676, kAnchor = 7677, kOffsetX = 7680, kOffsetY = 7682,
        kFloorDistance = 7784, kOffsetRadio = 7805, kFloorRadio = 7804, kDimensionPicture = 7652,
        kFloorPicture = 6409, kOffsetX2 = 7681, kOffsetY2 = 7683, kDimensionPicture2 = 7653, kSecondPicture = 10335,
        kSecondText = 10336, kNotSupported = 8884, kOthers = 9910,
    };

    CDrawerHandleTab(CDrawerDialog* dialog, FrontNode* node);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void Refresh() override { RedrawSelection(); }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override { fPreview.ReadControls(); }
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;

    virtual void BrowseOtherHandles();
    // The document-defaults page neither lists handles nor registers help texts.
    virtual bool ListsHandles() const { return true; }

    using ExternalDialog::OnPictureClick;
    void OnPictureClick(int controlId, int index);
    void OnPositionClickedSingle(int controlId, int index);
    void OnPositionClickedStrip(int controlId, int index);
    void SetFramed(bool framed) { fPreview.SetExcludeStrips(framed); }
    bool IsHandleProfile();
    bool HasCompleteHandle() const { return fFirst.HasSelection() && fPreview.HasHandleName(); }
    int GetElementPositionType() const { return fFirst.GetSelectedType(); }
    void EnableControlsAndList(bool enable);
    void RedrawSelection();
    void RedrawAllPictures();

    DrawerHandleDefinition& GetFirst() { return fFirst; }
    DrawerHandleDefinition2& GetSecond() { return fSecond; }
    GriffPreviewHelper& GetPreview() { return fPreview; }

protected:
    FrontElement* Element() const;
    void ApplyHandleSymbol(const TXString& name);
    void OnListSelectionChanged();
    void RedrawEdge(int index);
    void DrawPosition(CDC* dc, int controlId, int index);

    DrawerHandleDefinition fFirst;
    DrawerHandleDefinition2 fSecond;
    DrawGriffPreviewHelper fPreview;
    bool fFirstShow = true;
};

class CDrawerHandleTabDocPref : public CDrawerHandleTab {
public:
    using CDrawerHandleTab::CDrawerHandleTab;
    bool ListsHandles() const override { return false; }
    void Draw(CDC*) override {}
    void ShowValues() override {}
    void UpdateControls() override;
};

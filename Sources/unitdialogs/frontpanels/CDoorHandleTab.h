#pragma once
// The Handle page of the door dialog: the document's handle symbols in a tree with a preview, the nine
// placement hot-spots of each leaf (the second leaf mirrored on the first), the offsets from the door's
// edges and the height as a vertical offset or a distance from the floor. OK writes the handle into the
// door element; its values also travel in the dialog's presets. The document-defaults variant shows a
// message in place of its controls and passes the loaded handle through unchanged.

#include "fronts/builders/DoorHandleDefinition.h"
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "unitdialogs/fronteditor/PageCommand.h"

#include <vector>

class FrontElement;

// The leaves of the door and blind-front handle pages, their preview and the hot-spot items, with what
// both pages do alike; the owning page answers the dialog's questions.
class DoorHandlePage : public HandleClickTarget {
public:
    enum : int {
        kTree = 7749, kLabel = 8883, kOthers = 9910, kPreview = 8875, kAnchor = 7529, kOffsetX = 9967,
        kOffsetY = 9969, kOffsetRadio = 10872, kFloorDistance = 9966, kFloorRadio = 10870, kFloorPicture = 6409,
        kDimensionPicture = 7475, kOffsetX2 = 9968, kOffsetY2 = 9970, kDimensionPicture2 = 7476,
        kNotSupported = 8884, kHingeLeft1 = 6365, kHingeRight1 = 6368, kHingeLeft2 = 6366, kHingeTop = 6367,
        kHingeBottom = 6369,
    };
    static constexpr int kTemplate = 11132;

    explicit DoorHandlePage(DialogTab& tab);
    ~DoorHandlePage() override;

    // ---- what the owning page answers ----
    virtual FrontElement* Element() const = 0;
    virtual bool IsTwoLeaves() const = 0;
    virtual int HingeSide() const = 0;
    virtual char FrameLetter() const = 0;
    virtual int FrameKind() const = 0;
    virtual bool DialogUsesDocumentDefaults() const = 0;
    // The element's type for leaf 1's position, mapped for a pair.
    virtual int GetElementPositionType() const = 0;
    // A door hangs on hinges, whose edge takes no handle; a blind front has none.
    virtual bool HangsOnHinges() const { return true; }
    // The document-defaults pages neither list handles nor register help texts.
    virtual bool ListsHandles() const { return true; }

    // ---- the page's operations ----
    void Setup(CabinetUnit* unit, FrontNode* node);
    void LoadFromElement();
    void StoreToElement();
    void InitControls(bool firstShow);
    void DrawPage(CDC* dc);
    void ShowPageValues();
    void UpdatePageControls(bool ownEnabling);
    void EnablePageControls(bool enable);
    void ReadPagePreferences(LWFileReader& reader);
    void WritePagePreferences(LWFileWriter& writer);
    // The page's command notifications (offsets, height radios, "Others..."), which the owning page maps.
    std::vector<PanelCommand> Commands();
    void OnListSelectionChanged();
    void OnOtherHandles();
    void OnOffsetKillFocus();
    void OnHeightModeClicked();
    void OnPictureClick(bool leaf2, int controlId, int index);
    // Whether the position of the leaf lies on the edge the door hangs on.
    bool OnHingeEdge(bool leaf2, int index) const;
    void RedrawSelection();
    void RedrawAllPictures();
    // The document-defaults variant: only the message shows.
    void HideForDocumentDefaults();

    void SetFramed(bool framed) { fPreview.SetExcludeStrips(framed); }
    bool IsHandleProfile();
    bool HasHandlePosition() const;
    bool HasCompleteHandle() const { return HasHandlePosition() && fPreview.HasHandleName(); }
    // The name of the symbol the list selects (empty with none), and the symbol.
    MCObjectHandle GetSelectedHandleSymbol(TXString& name);
    void ApplyHandleSymbol(const TXString& name);

    void RedrawHandleItem(int controlId) override;
    void UpdateHandleControls() override;

    DoorHandleDefinition1& GetLeaf1() { return fLeaf1; }
    DoorHandleDefinition2& GetLeaf2() { return fLeaf2; }
    GriffPreviewHelper& GetPreview() { return fPreview; }

protected:
    DialogTab& fTab;
    DoorHandleDefinition1 fLeaf1;
    DoorHandleDefinition2 fLeaf2;

private:
    class Preview : public DHGriffPreviewHelper {
    public:
        Preview(DoorHandlePage& page) : DHGriffPreviewHelper(page.fLeaf1), fPage(page) {}
        int GetHandlePositionType() const override { return fPage.GetElementPositionType(); }

    private:
        DoorHandlePage& fPage;
    };
    Preview fPreview;
};

class CDoorHandleTab : public CDoorDialogTab, public DoorHandlePage {
public:
    explicit CDoorHandleTab(OneDoorDialogNew* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void Refresh() override { UpdateControls(); }
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;

    FrontElement* Element() const override;
    bool IsTwoLeaves() const override;
    int HingeSide() const override;
    char FrameLetter() const override;
    int FrameKind() const override;
    bool DialogUsesDocumentDefaults() const override;
    int GetElementPositionType() const override;

    // The door count or the hinge side changed: a pair starts at the inner top corner, a single door
    // mirrors its handle away from the new hinge side.
    void AdaptToHinges(int hingeSide, bool twoLeaves);
    void PlaceHandleAwayFromHinges(int hingeSide) { fLeaf1.SnapToHingeSide(hingeSide); }
    void SelectPositionOppositeHinges();
    void EnableControlsAndList(bool enable);

protected:
    bool fFirstShow = true;
};

class CDoorHandleTabDocPref : public CDoorHandleTab {
public:
    using CDoorHandleTab::CDoorHandleTab;
    bool ListsHandles() const override { return false; }
    void Draw(CDC*) override {}
    void ShowValues() override {}
    void UpdateControls() override;
};


// The keys every handle page shares: "Griffe" with "Placement" and "GriffAngle" of the first handle.
void ReadHandlePlacement(LWFileReader& reader, HandleDefinition& first);
void WriteHandlePageKeys(LWFileWriter& writer, const GriffPreviewHelper& preview, bool hasHandle, int type, int angle);
// The symbol the page's list selects and its name (empty with none).
MCObjectHandle SelectedHandleSymbol(GriffPreviewHelper& preview, TXString& name);
// The handle name becomes the listed one: a name no listed symbol carries goes.
void TakeListedHandleName(GriffPreviewHelper& preview, const TXString& name);

#pragma once
// The handle part of a handle page: the document's handle symbols in a tree, a preview of the chosen one,
// its offsets from the front's edges and its height above the floor, kept consistent through the front
// element's own conversions, and the handle position type written into the element. It has no window of
// its own: it drives its page's controls through a PictureItemOwner. The page's HandleDefinition holds the
// nine position pictures; the leaves below ask it for the position type.

#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "unitdialogs/fronteditor/CFELWSymbolList.h"

class CabinetUnit;
class CDC;
class FrontNode;
class HandleDefinition;
class LWFileReader;
class LWFileWriter;

class GriffPreviewHelper {
public:
    static constexpr int kNameSize = 256;

    // The control ids of a handle page; the door handle page's by default.
    struct ControlIds {
        int16_t tree = 7749;
        int16_t label = 8883;
        int16_t preview = 8875;
        int16_t horizontalField = 9967;
        int16_t verticalField = 9969;
        int16_t dimensionPicture = 7475;
        int16_t anchor = 7529;
        int16_t heightField = 9966;
        int16_t linkingPicture = 6409;
        int16_t offsetRadio = 10872;
        int16_t heightRadio = 10870;
    };

    GriffPreviewHelper();
    virtual ~GriffPreviewHelper();
    GriffPreviewHelper(const GriffPreviewHelper&) = delete;
    GriffPreviewHelper& operator=(const GriffPreviewHelper&) = delete;

    // The position type UpdateControls writes into the element: the centre here.
    virtual int GetHandlePositionType() const { return 6; }

    void Init(CabinetUnit* unit, const TXString& name, double horizontalOffset, double verticalOffset,
              const ControlIds& ids, FrontNode* node, double heightAboveFloor, bool useFloorHeight);
    void SetOwner(const PictureItemOwner& owner) { fOwner = owner; }
    const PictureItemOwner& GetOwner() const { return fOwner; }
    // Without a node the helper stands in a blank node of its own, freed with it.
    void SetNode(FrontNode* node);
    FrontNode* GetNode() const { return fNode; }
    void SetExcludeStrips(bool flag);
    // Framed fronts (kinds 1 and 2) take no strips; -1 asks the node's active element.
    bool ExcludesStrips(int kind) const;
    double GetMaxHandleSize() const;
    void RefreshList(int kind);
    void OnTreeSelectionChanged();
    void ShowValues();
    void ReadControls();
    void UpdateControls(bool enable);
    void UpdateOffsetFields(bool enable);
    void UpdateControlsForNode();
    void EnableAll(bool enable);
    void SetHelpTexts();
    void SetLabelText();
    void LoadFromElement();
    void Draw(CDC* dc, int previewWidth, int previewHeight);
    void ReadPreset(LWFileReader& reader);
    void WritePreset(LWFileWriter& writer) const;
    void LoadFromFrontEditorPreferences();
    void StoreToFrontEditorPreferences() const;
    void ChooseFromLibrary();

    const char* GetChosenName() const { return fChosenName; }
    bool HasHandleName() const { return fChosenName[0] != 0; }
    // Cut to the buffer and terminated; nothing for none.
    void SetChosenName(const char* name);
    double GetHorizontalOffset() const { return fHorizontalOffset; }
    double GetVerticalOffset() const { return fVerticalOffset; }
    double GetHeightAboveFloor() const { return fHeightAboveFloor; }
    bool GetUseFloorHeight() const { return fUseFloorHeight != 0; }
    void SetHorizontalOffset(double v) { fHorizontalOffset = v; }
    void SetVerticalOffset(double v) { fVerticalOffset = v; }
    void SetHeightAboveFloor(double v) { fHeightAboveFloor = v; }
    void SetUseFloorHeight(bool v) { fUseFloorHeight = v ? 1 : 0; }
    bool GetExcludeStrips() const { return fExcludeStrips != 0; }
    const ControlIds& GetControlIds() const { return fIds; }
    CFELWSymbolList& GetSymbolList() { return fList; }

    void SelectName(const TXString& name) { fList.SelectName(name); }
    void ShowName(const TXString& name) { fList.ShowName(name); }
    void ClearMarks() { fList.ClearMarks(); }
    void ClearTree(bool keep)
    {
        if (!keep)
            fList.DestroyTree();
    }

    bool IsComplete() const;
    void FillList();
    void RefreshListSelection();
    MCObjectHandle ReadTreeSelectionInto() const { return fList.GetSelectedSymbol(); }
    bool HasLockBox() const;

private:
    void BindList();
    bool IsChosenFlat() const;

    PictureItemOwner fOwner;
    CFELWSymbolList fList;
    char fChosenName[kNameSize] = {};
    double fHorizontalOffset = 0;
    double fVerticalOffset = 0;
    double fHeightAboveFloor = 0;
    double fInsertionHeight = 0;
    uint8_t fUseFloorHeight = 0;
    ControlIds fIds;
    FrontNode* fNode = nullptr;
    std::unique_ptr<FrontNode> fBlankNode;
    CabinetUnit* fUnit = nullptr;
    uint8_t fExcludeStrips = 0;
    uint8_t fValuesShown = 0;
};

// The leaves of the handle pages: each asks its page's definition for the position type.
class DHGriffPreviewHelper : public GriffPreviewHelper {
public:
    explicit DHGriffPreviewHelper(const HandleDefinition& first) : fFirst(first) {}
    int GetHandlePositionType() const override;

private:
    const HandleDefinition& fFirst;
};

class DrawGriffPreviewHelper : public GriffPreviewHelper {
public:
    explicit DrawGriffPreviewHelper(const HandleDefinition& definition) : fDefinition(definition) {}
    int GetHandlePositionType() const override;

private:
    const HandleDefinition& fDefinition;
};

class BlindFrontGriffPreviewHelper : public GriffPreviewHelper {
public:
    explicit BlindFrontGriffPreviewHelper(const HandleDefinition& definition) : fDefinition(definition) {}
    int GetHandlePositionType() const override;

private:
    const HandleDefinition& fDefinition;
};

class FEGriffPreviewHelper : public GriffPreviewHelper {
public:
    explicit FEGriffPreviewHelper(const HandleDefinition& definition) : fDefinition(definition) {}
    int GetHandlePositionType() const override;

private:
    const HandleDefinition& fDefinition;
};

class FEPGriffPreviewHelper : public GriffPreviewHelper {
public:
    explicit FEPGriffPreviewHelper(const HandleDefinition& definition) : fDefinition(definition) {}
    int GetHandlePositionType() const override;

private:
    const HandleDefinition& fDefinition;
};

// A pair of doors: the side edges of a leaf are its inner edge (types 9 to 11).
int ToTwoLeafPositionType(int type, bool twoLeaves);
// A blind front in two parts: the left edge of its first part is the inner edge, the right the outer.
int ToPairedBlindFrontPositionType(int type, bool twoParts);

// Whether the symbol object has a non-empty name.
bool IsNamedSymbol(MCObjectHandle symbol);
// Chooses the middle of the first definition's top edge when neither definition has a choice.
void ChooseDefaultPosition(HandleDefinition& first, const HandleDefinition* second);

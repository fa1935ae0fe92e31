#pragma once
// The connectors page of the interior dialog: the connectors and dowels (code BOXX, id -1) of the four
// carcass corners "l", "L", "r", "R" and of the intermediate joints "m", "s", "u", "c", the distance of
// each from the board surface, and the face of each corner that houses the connector. The distances and
// faces reach the unit on OK; the fittings change in the unit's list at once (connector dialog, copies,
// stretcher toggles, presets), so the interior dialog's Cancel puts back its copy of the unit.

#include <array>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"
#include "unitdialogs/interior/ConnectorPositions.h"
#include "unitdialogs/interior/InsideDialogPages.h"

class CBeschlaegeTab;
class FittingList;
class VerbinderDialog;

// A corner hot-spot over the end of the horizontal board or of the side; both toggle the corner's face.
class EckePictureDialogTabItem : public PictureDialogTabItem {
public:
    EckePictureDialogTabItem(CBeschlaegeTab* page, int32_t pictureId);
    void OnClick() override {}
    virtual bool IsCornerItem() const { return true; }

protected:
    CBeschlaegeTab* fPage;
};

#define LW_ECKE_ITEM(Name)                                                                                   \
    class Name : public EckePictureDialogTabItem {                                                          \
    public:                                                                                                  \
        using EckePictureDialogTabItem::EckePictureDialogTabItem;                                            \
        void OnClick() override;                                                                             \
    };
LW_ECKE_ITEM(EckeLTOnePictureDialogTabItem)
LW_ECKE_ITEM(EckeLTTwoPictureDialogTabItem)
LW_ECKE_ITEM(EckeLBOnePictureDialogTabItem)
LW_ECKE_ITEM(EckeLBTwoPictureDialogTabItem)
LW_ECKE_ITEM(EckeRTOnePictureDialogTabItem)
LW_ECKE_ITEM(EckeRTTwoPictureDialogTabItem)
LW_ECKE_ITEM(EckeRBOnePictureDialogTabItem)
LW_ECKE_ITEM(EckeRBTwoPictureDialogTabItem)
#undef LW_ECKE_ITEM

class CBeschlaegeTab : public CInsideDialogTab {
public:
    enum : int { kTemplate = 11203, kOrigin = 6567, kTitle = 20388, kNoFitting = 19946 };
    static constexpr const char* kPositions = "lLrRmsuc";

    // A corner: distance fields for joints 'B', 'S', 'G'; copy buttons for 'B'/'G' and for 'S'; the
    // two hot-spots, the picture and the marker anchors of faces 'o', 'u', 'i', 'a'.
    struct Corner {
        char letter;
        int button, label, editB, editS, editG, copyBG, copyS, hotOne, hotTwo, picture;
        int anchors[4];
    };
    // Corners in the order "l", "L", "r", "R".
    static const Corner kCorners[4];
    // An intermediate joint: its one distance field, copy button, picture, marker and centre line.
    struct Joint {
        char letter;
        int button, label, edit, copy, picture, marker, centre;
    };
    // "m", "s", "u", "c".
    static const Joint kJoints[4];

    CBeschlaegeTab(InsideDialogOwner* owner, Extended2DPoly* outline);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void OnShown() override {}
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    bool ChooseConnectorsTopLeft() { return ChooseConnectors('l'); }
    bool ChooseConnectorsBottomLeft() { return ChooseConnectors('L'); }
    bool ChooseConnectorsTopRight() { return ChooseConnectors('r'); }
    bool ChooseConnectorsBottomRight() { return ChooseConnectors('R'); }
    bool ChooseConnectorsLeft() { return ChooseConnectors('m'); }
    bool ChooseConnectorsRight() { return ChooseConnectors('s'); }
    bool ChooseConnectorsTop() { return ChooseConnectors('u'); }
    bool ChooseConnectorsBottom() { return ChooseConnectors('c'); }
    // Runs the connector dialog on the position's fittings; true for OK.
    bool ChooseConnectors(char position);
    void CopyLastUsedTo(char position);
    void OnStretcherToggled(int oldState, int newState, int otherState);
    // A click on one of the corner's hot-spots ("l", "L", "r", "R").
    void ToggleFace(char corner);

    // ---- answers ----
    char GetCurrentPosition() const { return fCurrent; }
    // In the order top left 7919, 7920, bottom left, top right, bottom right; null before InitDialog.
    const EckePictureDialogTabItem* GetHotSpot(int index) const { return fHotSpots[index]; }
    const ConnectorValues& GetValues() const { return fValues; }
    char GetFace(char corner) const;
    bool IsActive(char position) const;
    char JointKind(char position) const;
    // The fields that show the position's distance ("B", "S" or "G" field by its joint; 0 for a corner
    // joint letter other than those).
    int DistanceField(char position) const;
    double DistanceValue(char position);
    double HousingThickness(char position) const;
    double EntryThickness(char position) const;
    double IntermediateThickness(char position) const;
    bool HasRecords(char position);

protected:
    // The dialog run itself: the seam a test replaces to stand for the user's choice.
    virtual bool RunConnectorDialog(VerbinderDialog& dialog);

private:
    static int CornerIndex(char position);
    static int JointIndex(char position);
    static int FaceIndex(int corner);
    FittingList* Fittings() const;
    ConnectorCarcass Carcass() const;
    bool BoardAndSidePresent(int corner) const;
    double BoardThickness(int corner) const;
    double SideThickness(int corner) const;
    TXString FirstConnectorOrder(char position);
    void RefreshPosition(char position, const TXString& previousOrder);
    void CopyIfCompatible(char from, char to);
    void RemoveUnfitDowels();
    // Takes off a mitred corner's pins and one-sided connectors, and tells the user.
    void DropWhatAMitreCannotTake(char corner);
    void RemoveRecords(char position);
    void RedrawCorner(int corner);
    void PrepareDialog(VerbinderDialog& dialog, char position);
    void EnableCopyButtons();

    FittingList* fFittings = nullptr;
    bool fFirstInit = true;
    ConnectorValues fValues;
    Extended2DPoly* fOutline;
    std::array<EckePictureDialogTabItem*, 8> fHotSpots{};
    char fCurrent = 'x';
    CXButtonXP fButtons[20];
};

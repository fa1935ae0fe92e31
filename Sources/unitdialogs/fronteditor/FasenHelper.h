#pragma once
// The chamfers of one face of a front panel on a dialog page: a schematic whose edges and corners follow
// the four chamfer switches, one hot-spot per edge that switches it, the width and height of each edge's
// chamfer, four buttons that copy the last entered pair into an edge, and the move of switches and sizes
// between the page, the front element and preset files. A page owns one helper per face (front, back);
// the helper works on the page's controls through its PictureItemOwner.

#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"
#include "sdk/TXString.h"

class CDC;
class FrontElement;
class FrontNode;
class LWFileReader;
class LWFileWriter;

class FasenHelper {
public:
    enum Edge { kLeft, kRight, kTop, kBottom };
    // Picture controls in their order.
    enum Picture { kPanel, kLeftEdge, kRightEdge, kTopEdge, kBottomEdge, kView1, kView2, kView3, kView4,
                   kCornerTopLeft, kCornerTopRight, kCornerBottomLeft, kCornerBottomRight, kPictureCount };
    // Edit controls in their order: top w, top h, bottom w, bottom h, left w, left h, right w, right h.
    enum EditField { kTopWidth, kTopHeight, kBottomWidth, kBottomHeight, kLeftWidth, kLeftHeight, kRightWidth,
                     kRightHeight, kEditCount };
    // Bitmaps: panel, views 1-4, chamfered left, right, top, bottom, plain left, right, top, bottom.
    static constexpr int kBitmapCount = 13;
    static constexpr int kButtonIcon = 12019;

    FasenHelper() = default;
    virtual ~FasenHelper() = default;
    FasenHelper(const FasenHelper&) = delete;
    FasenHelper& operator=(const FasenHelper&) = delete;

    virtual void LoadFromElement() {}
    virtual void StoreToElement() {}
    virtual FrontElement* GetElement() { return nullptr; }
    virtual bool IsExcludedFrontType() { return false; }
    virtual bool IsFramed() { return false; }
    virtual bool UsesDocumentDefaults() { return false; }
    virtual void NoteEditedControl(int /*widthControlId*/) {}
    // With a handle strip, the edge its position type names (1 left, 4 right, 7 top, 8 bottom).
    virtual bool IsLeftChamferBlocked() { return StripAt(1); }
    virtual bool IsRightChamferBlocked() { return StripAt(4); }
    virtual bool IsTopChamferBlocked() { return StripAt(7); }
    virtual bool IsBottomChamferBlocked() { return StripAt(8); }

    // ---- configuration ----
    void SetOwner(const PictureItemOwner& owner) { fOwner = owner; }
    void SetPictureControls(const std::array<int, kPictureCount>& ids) { fPictures = ids; }
    // Buttons: top, bottom, left, right.
    void SetEditControls(const std::array<int, kEditCount>& edits, const std::array<int, 4>& buttons);
    void SetPartnerEditControls(const std::array<int, kEditCount>& ids) { fPartnerEdits = ids; }
    void SetBitmaps(const std::array<int, kBitmapCount>& ids) { fBitmaps = ids; }
    void SetHandleStripSide(bool strip, int positionType);
    void SetGroupTitle(int stringId, int controlId) { fOwner.SetItemTextById(stringId, controlId); }
    void SetHelpTexts();
    // The edge hot-spots go to the owner's picture list, which frees them; the buttons get their icon.
    void CreatePictureItems();

    // ---- values and controls ----
    void ShowValues();
    void ReadControls();
    void UpdateControls();
    void EnableAll(bool enable);
    void RedrawPictures();
    void Draw(CDC* dc, int anchorId);
    // The bitmap the corner picture shows for the two switches that meet there.
    int CornerBitmap(Picture corner) const;
    void ToggleLeft() { Toggle(kLeft); }
    void ToggleRight() { Toggle(kRight); }
    void ToggleTop() { Toggle(kTop); }
    void ToggleBottom() { Toggle(kBottom); }
    void NoteLeftEdited() { NoteEditedControl(fEdits[kLeftWidth]); }
    void NoteRightEdited() { NoteEditedControl(fEdits[kRightWidth]); }
    void NoteTopEdited() { NoteEditedControl(fEdits[kTopWidth]); }
    void NoteBottomEdited() { NoteEditedControl(fEdits[kBottomWidth]); }
    // The buttons' handler: the pair last edited (on either face of the page) into the target edge.
    void InsertLastValues(int targetWidthId, int targetHeightId, int lastEditedWidthId);
    void ReadPreset(LWFileReader& reader, const TXString& suffix);
    void WritePreset(LWFileWriter& writer, const TXString& suffix);

    bool GetSwitch(Edge e) const { return fSwitches[e] != 0; }
    void SetSwitch(Edge e, bool on) { fSwitches[e] = on ? 1 : 0; }
    // Top w, top h, left w, left h, bottom w, bottom h, right w, right h.
    double GetSize(int i) const { return i >= 0 && i < 8 ? fSizes[size_t(i)] : 0; }
    void SetSize(int i, double v) { if (i >= 0 && i < 8) fSizes[size_t(i)] = v; }
    int GetEditId(EditField f) const { return fEdits[f]; }
    int GetButtonId(Edge e) const;
    int GetPictureId(Picture p) const { return fPictures[p]; }
    const PictureItem* GetHotSpot(Edge e) const { return fHotSpots[e]; }

protected:
    // Switch bits of the element's chamfer flags and the element's eight sizes of the face.
    void LoadFace(int firstBit, bool back);
    void StoreFace(int firstBit, bool back);

    bool fStripRestriction = false;
    int fStripPosition = -1;

private:
    bool StripAt(int positionType) const { return fStripRestriction && fStripPosition == positionType; }
    bool IsBlocked(Edge e);
    void Toggle(Edge e);
    // The edge's width and height edit fields, picture and its two corners.
    std::array<int, 2> EditsOf(Edge e) const;
    std::array<Picture, 3> PicturesOf(Edge e) const;

    PictureItemOwner fOwner;
    std::array<uint8_t, 4> fSwitches{};
    std::array<double, 8> fSizes{};
    std::array<PictureItem*, 4> fHotSpots{};
    std::array<int, kPictureCount> fPictures{};
    std::array<int, kEditCount> fEdits{};
    std::array<int, 4> fButtons{};  // top, bottom, left, right
    std::array<int, kEditCount> fPartnerEdits{};
    std::array<int, kBitmapCount> fBitmaps{};
    std::array<CXButtonXP, 4> fButtonControls;  // left, right, top, bottom
};

// The front face: chamfer bits 0 to 3 and the element's front-face sizes.
class FasenVorneHelper : public FasenHelper {
public:
    void LoadFromElement() override { LoadFace(0, false); }
    void StoreToElement() override { StoreFace(0, false); }
};

// The back face: bits 4 to 7 and the back-face sizes; a handle strip blocks all four edges.
class FasenHintenHelper : public FasenHelper {
public:
    void LoadFromElement() override { LoadFace(4, true); }
    void StoreToElement() override { StoreFace(4, true); }
    bool IsLeftChamferBlocked() override { return fStripRestriction; }
    bool IsRightChamferBlocked() override { return fStripRestriction; }
    bool IsTopChamferBlocked() override { return fStripRestriction; }
    bool IsBottomChamferBlocked() override { return fStripRestriction; }
};

// What the panel page of a door, drawer or blind-front dialog tells its helpers: the dialog's front
// node, the type letter and framed flag of its front page, its "Use document preset" box, and the page's
// one last-edited width control id shared by both faces.
class FasenPanelPage {
public:
    virtual ~FasenPanelPage() = default;
    virtual FrontNode* GetFrontNode() = 0;
    virtual char GetFrontTypeLetter() = 0;
    virtual bool IsFramedFront() = 0;
    virtual bool UsesDocumentPreset() = 0;
    virtual void SetLastEditedControl(int widthControlId) = 0;
};

// The helpers of one kind of front on its dialog's panel page.
template <class Face, FrontElement& (*ElementOf)(FrontNode&)>
class FasenPageHelper : public Face {
public:
    explicit FasenPageHelper(FasenPanelPage& page) : fPage(page) {}
    FrontElement* GetElement() override;
    bool IsExcludedFrontType() override { return fPage.GetFrontTypeLetter() == 'g'; }
    bool IsFramed() override { return fPage.IsFramedFront(); }
    bool UsesDocumentDefaults() override { return fPage.UsesDocumentPreset(); }
    void NoteEditedControl(int widthControlId) override { fPage.SetLastEditedControl(widthControlId); }

private:
    FasenPanelPage& fPage;
};

FrontElement& DoorElementOf(FrontNode& node);
FrontElement& DrawerElementOf(FrontNode& node);
FrontElement& BlindFrontElementOf(FrontNode& node);

template <class Face, FrontElement& (*ElementOf)(FrontNode&)>
FrontElement* FasenPageHelper<Face, ElementOf>::GetElement()
{
    FrontNode* node = fPage.GetFrontNode();
    return node ? &ElementOf(*node) : nullptr;
}

using FasenVorneHelperDoor = FasenPageHelper<FasenVorneHelper, DoorElementOf>;
using FasenHintenHelperDoor = FasenPageHelper<FasenHintenHelper, DoorElementOf>;
using FasenVorneHelperDraw = FasenPageHelper<FasenVorneHelper, DrawerElementOf>;
using FasenHintenHelperDraw = FasenPageHelper<FasenHintenHelper, DrawerElementOf>;
using FasenVorneHelperBlindFront = FasenPageHelper<FasenVorneHelper, BlindFrontElementOf>;
using FasenHintenHelperBlindFront = FasenPageHelper<FasenHintenHelper, BlindFrontElementOf>;

// The element given to the front-exchange board dialog: never excluded, framed or on document defaults.
template <class Face>
class FasenExchangeHelper : public Face {
public:
    FasenExchangeHelper(FrontElement& element, int* lastEdited) : fElement(element), fLastEdited(lastEdited) {}
    FrontElement* GetElement() override { return &fElement; }
    void NoteEditedControl(int widthControlId) override
    {
        if (fLastEdited)
            *fLastEdited = widthControlId;
    }

private:
    FrontElement& fElement;
    int* fLastEdited;
};

using FasenVorneHelperFrontenTausch = FasenExchangeHelper<FasenVorneHelper>;
using FasenHintenHelperFrontenTausch = FasenExchangeHelper<FasenHintenHelper>;

// The standard front-face and back-face configuration of the panel pages (dialog 11133).
void ConfigureFrontFace(FasenHelper& helper, const PictureItemOwner& owner);
void ConfigureBackFace(FasenHelper& helper, const PictureItemOwner& owner);
// Both helpers of a page know each other's edit fields.
void PairFaces(FasenHelper& front, FasenHelper& back);

#pragma once
// Cutting-list information on ordinary drawing objects: a rectangle, extrude, solid, group or symbol
// becomes a board part of the production lists. The assignment dialog lists the selected objects that
// can carry a record and edits one at a time on its Object page (quantity, board, description, sizes
// along chosen axes), its Linking page (the cabinet the part belongs to) and its Project page (the job
// position); the menu command checks the view and the selection before it opens the dialog.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/settings/RegisteredOperation.h"

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/NamedCodePopup.h"
#include "dialogs/RenderModePopup.h"
#include "dialogs/ResourceDisplayControl.h"
#include "dialogs/VorgabePopup.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CADObject;
class CuttingListInfo;
class FittingList;
class ListBrowserView;
class DialogPreferencesReader;
class DialogPreferencesWriter;

// The kinds the extent analysis measures (2-D shapes, loci, groups, symbols, extrudes, meshes, solids, the
// host's extrusion objects and the NC workpieces): what makes a selection assignable.
bool IsAssignableObject(MCObjectHandle object);
// Those and worktops: what the dialog lists and edits.
bool IsListedForAssignment(MCObjectHandle object);
bool SelectionHasAssignableObject(const VWObjectList& objects);
// True for an empty list.
bool SelectionAllAssignable(const VWObjectList& objects);
// A member (at any depth, symbols through their definition) carries a cutting-list record. A symbol
// whose definition holds none does not end the walk.
bool HasCuttingListInfoInside(MCObjectHandle container);

// The measured size of an object as the extent analysis has it, flat for 2-D objects.
struct AssignmentExtent {
    WorldPt3 size;
    bool flat = false;
    bool known = false;
};
AssignmentExtent MeasureAssignmentObject(MCObjectHandle object);
// The axes of length, width and thickness by falling size ('x', 'y', 'z' on ties); a flat object keeps
// 'z' for its thickness.
void DeriveAxisOrder(const AssignmentExtent& extent, char& length, char& width, char& thickness);

class StuecklisteZuweisenDialog;

// The board of a favourite's record: its board group's board at the record's thickness, else its
// article's board at that thickness; the article stays when there is none. A record without a group
// takes its article's.
void ResolveFavoriteBoard(CuttingListInfo& record);

// The favourites popup of the assignment dialog: whole records kept as files in "MiscPartMaterials" of
// the favourites folder, the default one as "MiscPartMaterial.txt" beside it. A chosen favourite is read
// into the record the dialog hands over and applied to the dialog's pages.
class StuecklisteZuweisenVorgabePopup : public VorgabePopup {
public:
    StuecklisteZuweisenVorgabePopup();
    void SetAssignmentDialog(StuecklisteZuweisenDialog* dialog) { fAssignment = dialog; }
    // The popup's choice, loaded into the record.
    void SelectionChanged(CuttingListInfo& record);
    // Names of other records' files ("CLI...", "STLI...") are no favourites.
    bool Accept(const TXString& fileName) override;
    // No "Edit Favorites..." entry: the dialog has its own button.
    void Refill(const TXString& unused) override;
    bool LoadPreset(const TXString& fileName) override;
    bool LoadDefault() override;
    // The default favourite into the record, silently; false when there is none.
    bool LoadDefaultInto(CuttingListInfo& record);

private:
    bool LoadFile(const TXString& path, CuttingListInfo* record, bool report);

    CuttingListInfo* fTarget = nullptr;
    StuecklisteZuweisenDialog* fAssignment = nullptr;
};

class StuecklisteZuweisenDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kObjectListGroup = 10, kObjectDataGroup = 11, kObjectList = 12, kCommentGroup = 21, kComment = 22,
        kButtonGroup = 25, kPreview = 13, kRenderMode = 14, kViewMode = 15, kApplyToAll = 26, kFavoriteLabel = 16, kFavoriteGroup = 17, kFavorites = 18,
        kSaveFavorite = 19, kEditFavorites = 20, kTabControl = 150, kObjectPane = 151, kRemove = 12605,
        kQuantityLabel = 28, kQuantity = 29, kArticleLabel = 30, kArticle = 32, kDescriptionLabel = 34,
        kDescription = 36, kAutoDimensions = 57, kLengthLabel = 44, kLength = 46, kLengthAxis = 47,
        kWidthLabel = 48, kWidth = 50, kWidthAxis = 51, kThicknessLabel = 52, kThickness = 54,
        kThicknessAxis = 55, kMessageIcon = 61, kMessage = 62, kMessage2 = 63, kAutoPartKind = 38, kDescriptionPicker = 37, kPartKindPicker = 42, kArticleChooser = 33, kPartKindLabel = 39, kPartKind = 41,
        kGrainLabel = 58, kGrain = 59,
        // Finish page: coverings, finishing steps and the four edges (thickness, article, chooser).
        kFinishPane = 152, kFinishLeft = 65, kInnerCovering = 68, kInnerCoveringChooser = 69, kOuterCovering = 72,
        kOuterCoveringChooser = 73, kFinish1 = 77, kFinish1Chooser = 78, kFinish2 = 81, kFinish2Chooser = 82,
        kFinish3 = 85, kFinish3Chooser = 86, kFinishRight = 88, kEdge1Thickness = 90, kEdge1 = 91,
        kEdge1Chooser = 92, kEdge2Thickness = 94, kEdge2 = 95, kEdge2Chooser = 96, kEdge3Thickness = 98,
        kEdge3 = 99, kEdge3Chooser = 100, kEdge4Thickness = 102, kEdge4 = 103, kEdge4Chooser = 104,
        // Fittings page.
        kFittingsPane = 153, kFittingsList = 106, kDeleteFitting = 108, kEditFittings = 109,
        // Linking page.
        kLinkPane = 154, kUnitList = 111, kUnitPreview = 112, kUnitView = 113, kUnitRenderMode = 114, kPreviewLinked = 115,
        // Project page: the job data shown, the job position chosen.
        kProjectPane = 155, kProjectLeft = 117, kProjectButton = 118, kProjectId = 119, kCommissionLabel = 120,
        kCommission = 121, kConstructionLabel = 122, kConstruction = 123, kAdministratorLabel = 124,
        kAdministrator = 125, kDeliveryLabel = 126, kDeliveryDate = 127, kWeekLabel = 128, kDeliveryWeek = 129,
        kWeekSeparator = 130, kDeliveryYear = 131, kProjectRight = 132, kCustomerLabel = 133, kCustomer = 134,
        kCompanyLabel = 135, kCompany = 136, kSalutationLabel = 137, kSalutation = 138, kFirstNameLabel = 139,
        kFirstName = 140, kLastNameLabel = 141, kLastName = 142, kStreetLabel = 143, kStreet = 144,
        kCityLabel = 145, kPostalCode = 146, kCity = 147, kPositionLabel = 148, kPosition = 149
    };
    // Columns of the unit list.
    enum : int16_t { kLinkedColumn = 0, kNumberColumn = 1, kNameColumn = 2, kIdentifierColumn = 3, kSizeColumn = 4 };

    explicit StuecklisteZuweisenDialog(const VWObjectList& selection);
    ~StuecklisteZuweisenDialog() override;

    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    // A loose shelf linked to a cabinet it does not fit in is refused.
    bool HasInputError() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;

    int32_t GetCurrentIndex() const { return fCurrent; }
    // A favourite's record on the pages of a supported object; its board follows the record's group and
    // thickness.
    void ApplyRecordToPages(const CuttingListInfo& record);
    const VWObjectList& GetObjects() const { return fObjects; }
    int16_t GetPreviewRenderMode() const { return fRenderMode; }
    int16_t GetPreviewView() const { return fView; }
    int16_t GetUnitPreviewRenderMode() const { return fUnitRenderMode; }
    int16_t GetUnitPreviewView() const { return fUnitViewMode; }
    // Its preference file, kept in the dialogs folder.
    static const char* PreferenceFileName() { return "StuecklisteZuweisenDialog.txt"; }

private:
    void ReadPreferences() override;
    void WritePreferences() override;
    void FillPreviewModes();
    void OnPreviewModeChosen(int16_t item);
    void UpdatePreview();
    void ShowCurrentObject();
    void ShowObjectPageRecord(const CuttingListInfo& record);
    // The record's sizes, its choice to follow the object and its axes (x, y, z where not valid here).
    void ShowRecordDimensions(const CuttingListInfo& record);
    void ChooseFavorite();
    void SaveFavorite();
    void ChangeCurrentObject();
    void StoreCurrentObject();
    // An adjustable shelf linked to a cabinet goes into the cabinet's opening with the shelf's clearance;
    // false, with the refusal shown, when it does not.
    bool ShelfFitsLinkedUnit(const CuttingListInfo& record);
    void CollectRecord(CuttingListInfo& record);
    void WriteRecordToObject(MCObjectHandle object, const CuttingListInfo& record);
    // The Fittings page's list written to the object, as OK and "Apply to All" write it to the current one.
    void WritePageFittings(MCObjectHandle object);
    void ApplyToAll();
    void ApplyToObject(MCObjectHandle object, const CuttingListInfo& source);
    void Remove();
    void UpdateControls();
    void ShowDimensions(bool keepThickness);
    void ShowAxisDimensions();
    void OnAxisChosen(int16_t item);
    void OnArticleChanged();
    void OnThicknessChanged();
    double AxisSize(char axis) const;
    void FillPartKinds();
    void ShowPartKind(const CuttingListInfo& record);
    void StorePartKind(CuttingListInfo& record, MCObjectHandle object);
    void DerivePartKind();
    void PickDescription();
    void ChooseArticle();
    void PickPartKind();
    void FillGrains();
    // Finish page.
    void CreateFinishPage();
    void ShowFinish(const CuttingListInfo& record);
    void StoreFinish(CuttingListInfo& record);
    void UpdateEdgeThickness(int16_t thicknessItem, const TXString& article);
    bool HandleFinishEvent(int16_t item);
    // Fittings page: the object's fitting records, written back with its record.
    void CreateFittingsPage();
    void FillFittings();
    void DeleteSelectedFittings();
    void EditFittings();
    // Linking page.
    void CreateLinkingPage();
    void FillUnitsOnFirstShow();
    void LinkUnit(const TXString& id);
    void OnUnitListEvent(bool doubleClick);
    void OnUnitPreviewModeChosen(int16_t item);
    void UpdateUnitPreview();
    void ReadLinkingPreferences(DialogPreferencesReader& reader);
    void WriteLinkingPreferences(DialogPreferencesWriter& writer);
    // The Object page's message lines under it, and their icon.
    void SetObjectMessage(MCObjectHandle object);
    void ShowMessageIcon();
    TXString LinkedUnitId();
    // Project page.
    void CreateProjectPage();
    void RefreshJobData();
    void SelectPosition(const TXString& number);
    void EditJobData();
    TXString ChosenPosition();

    struct UnitEntry {
        MCObjectHandle object = nullptr;
        TXString unitId, name, identifier, dimensions;
        int32_t number = 0;
    };

    VWObjectList fObjects;
    VWObjectList fSelection;
    int32_t fCurrent = 0;
    bool fSupported = false;
    AssignmentExtent fExtent;
    char fAxes[3] = {'x', 'y', 'z'};
    bool fAutoDimensions = true;
    double fStored[3] = {0, 0, 0};
    TXString fPreviousArticle;
    TXString fBoardGroup;
    std::vector<UnitEntry> fUnits;
    bool fUnitsLoaded = false;
    int16_t fLinkedRow = -1;
    TXString fLinkId;
    std::vector<TXString> fPositions;
    // The panes in the order of their tabs.
    std::vector<int16_t> fPanes;
    StuecklisteZuweisenVorgabePopup fFavorites;
    RenderModePopup fRenderModes;
    ViewDirectionPopup fViews;
    std::unique_ptr<ResourceDisplayControl> fPreview;
    // Host render mode and view of the preview: wireframe from the left isometric until read.
    int16_t fRenderMode = 0;
    int16_t fView = 10;
    // The Linking page's preview of a unit, with modes of its own.
    RenderModePopup fUnitRenderModes;
    ViewDirectionPopup fUnitViews;
    std::unique_ptr<ResourceDisplayControl> fUnitPreview;
    int16_t fUnitRenderMode = 0;
    int16_t fUnitViewMode = 10;
    bool fMessageShown = false;
    int16_t fShownPane = kObjectPane;
    // The Fittings page's list layout (widths, selection, sort), kept in the preference file.
    std::unique_ptr<ListBrowserView> fFittingsView;
    std::unique_ptr<ListBrowserView> fUnitListView;
    std::unique_ptr<FittingList> fFittings;
    // The part-kind popup's entries: the standard kinds, "-", then the user's own.
    TXStringArray fPartKinds;
    size_t fStandardPartKinds = 0;
};

// The job data dialog the Project page's "Project ID:" button runs; true on OK. The unit dialogs supply it.
struct AssignmentJobDataDialog {
    static RegisteredOperation<bool()>& Run();
};

// The play an adjustable shelf keeps in its cabinet: across the opening in all, and its recesses from the
// front and the back.
struct ShelfClearance {
    double width = 0, front = 0, back = 0;
};
// The clearance of the adjustable shelves' preset. The unit dialogs supply it.
struct AssignmentShelfClearance {
    static RegisteredOperation<ShelfClearance()>& Read();
};
// The largest loose shelf a cabinet's clear opening takes: the opening less the shelf's clearance.
WorldPt LargestLooseShelf(double openingWidth, double openingDepth, const ShelfClearance& clearance);
// A loose shelf (length and width as listed) goes into the opening with its clearance, either way round.
bool LooseShelfFits(const WorldPt& largest, double length, double width);

// The object's fitting records (tag BESL) into the list, unless an equal one is there; and the list
// written over them, every other record of the object kept.
void ReadAssignedFittings(MCObjectHandle object, FittingList& list);
// The supplier the catalogue's priced tables give the article; empty when none has it.
TXString SupplierOfArticle(const TXString& id);
void WriteAssignedFittings(MCObjectHandle object, FittingList& list);

// The checks and the dialog on the selection; true when it ended with OK.
bool AssignCuttingListInfoToSelection();
// Refused in a rotated plan view; otherwise the selection's assignment.
bool RunCuttingListAssignmentCommand();

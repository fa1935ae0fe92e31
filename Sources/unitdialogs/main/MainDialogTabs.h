#pragma once
// The four pages of the unit main dialog: the cabinet page (name, size, size mode, grid warnings), the
// project page (job data and the unit's project position), the insertion point page (the corner that
// is the object's insertion point, and the insertion height) and the plan page (the 2-D plan symbol).
// Each reads the unit when built, stores into it on OK and keeps its keys in the dialog's favourites.

#include <cstdint>
#include <functional>
#include <map>

#include "unitdialogs/fronteditor/GridCheckers.h"
#include "materials/MainDialogTab.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXStringArray.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class Extended2DPoly;

class CCabinetTab : public CMainDialogTab {
public:
    enum : int {
        kTemplate = 11214, kNameLabel = 10474, kName = 10473, kInfo = 10860, kDimensionsLabel = 9704,
        kBase = 9181, kOverall = 6385, kWidth = 7042, kHeight = 9012, kDepth = 10816,
        kWidthPicture = 6594, kHeightPicture = 8959, kDepthPicture = 10729, kHeightError = 6377, kDepthError = 6378,
    };
    static constexpr size_t kMaxCreateNameLength = 63;

    CCabinetTab(IHost* hostContext, Extended2DPoly* outline, CabinetUnit* unit, bool editMode, bool checkSymbolName,
                CTabbedDialog* owner);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void OnShown() override;
    void LoadFromCabinet(CabinetUnit* unit) override;

    void SetEditMode(bool editMode) { fEditMode = editMode; }
    void SetNonRectangularOutline(bool flag);
    void ReReadWidth();
    void ReadDepthFromUnit();
    void ReadHeightFromUnit();

    const TXString& GetEnteredName() const { return fName; }
    int16_t GetSizeMode() const { return fPolyIst; }
    bool IsHeightOnGrid() const { return fHeightChecker.IsOnGrid(); }
    bool IsDepthOnGrid() const { return fDepthChecker.IsOnGrid(); }

private:
    // The sizes the unit's outline leaves to the page (a polygon outline fixes the two of its view).
    void FreeSizes(bool& width, bool& height, bool& depth) const;
    void OnNameChanged();
    void OnDimensionLeft();
    void ReloadCheckers();
    void ShowDimension(int control, double value);

    TXString fName;
    RasterBodenObenMainDialogChecker fHeightChecker;
    RasterVorneHintenMainDialogChecker fDepthChecker;
    CabinetUnit* fUnit;
    Extended2DPoly* fOutline;
    bool fCheckSymbolName;
    bool fEditMode;
    CTabbedDialog* fOwnerDialog;
    double fWidth = 0;
    double fHeight = 0;
    double fDepth = 0;
    // The texts the dimension edits were given: while an edit shows its text, its value stays exact.
    std::map<int, TXString> fShownDimensions;
    int16_t fPolyIst = 1;
    bool fNonRectangularOutline = false;
    PictureItem* fHeightItem = nullptr;
    PictureItem* fDepthItem = nullptr;
    bool fInitialised = false;
};

class CProjectTab : public CMainDialogTab {
public:
    enum : int {
        kTemplate = 11218, kJobDataButton = 10083, kHint = 9136, kPositions = 9147,
        kProjectId = 9138, kProject = 9128, kConstruction = 9103, kInCharge = 9150, kDeliveryDate = 9123,
        kWeek = 9132, kYear = 9131, kCustomerNumber = 9130, kCompany = 9121, kSalutation = 9101, kFirstName = 9155,
        kLastName = 9134, kStreet = 9153, kZip = 9144, kCity = 9142,
    };

    CProjectTab(IHost* hostContext, CabinetUnit* unit, CTabbedDialog* owner);

    bool InitDialog() override;
    void ReadControls() override;
    void ShowValues() override { ShowValuesFor(TXString()); }
    void StoreValues() override;
    void UpdateControls() override;
    void LoadFromCabinet(CabinetUnit* unit) override;

    // Shows the values with the position of the key (the unit's own when empty) selected.
    void ShowValuesFor(const TXString& positionKey);
    void EditJobData();
    bool HasJobData() const { return fHasJobData; }

private:
    CabinetUnit* fUnit;
    int16_t fSelected = 0;
    TXStringArray fPositions;  // position numbers, in popup order
    bool fHasJobData = false;
};

class CInsertionPointTab : public CMainDialogTab {
public:
    enum : int { kTemplate = 11215, kHeightEdit = 7980, kPicture = 9027, kPointPicture = 9022 };
    // The radio buttons by insertion point code 0..7.
    static constexpr int kButtons[8] = {9023, 9017, 9024, 9018, 9025, 9019, 9026, 9020};

    CInsertionPointTab(IHost* hostContext, MCObjectHandle object, CabinetUnit* unit, CTabbedDialog* owner);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnValueChanged() override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;

    int16_t GetCode() const { return fCode; }
    // The corner's offset from the back-left-bottom corner in multiples of width, depth and height.
    static WorldPt3 CornerOffset(int16_t code);

private:
    MCObjectHandle fObject;
    CabinetUnit* fUnit;
    int16_t fCode = 0;
    int16_t fInitialCode = 0;
    double fHeight = 0;
    TXString fShownHeight;  // the height edit's text as shown: while it reads so, the height stays exact
};

class C2DInformationTab : public CMainDialogTab {
public:
    enum : int {
        kTemplate = 11213, kMake2D = 10688, kShowName = 9935, kClassLabel = 9297, kClass = 9298,
        kFontLabel = 10479, kFontSize = 10480, kFrame = 6350,
    };
    // Radios and their labels by position code 0..4.
    static constexpr int kRadios[5] = {6356, 6357, 6351, 6352, 6353};
    static constexpr int kLabels[5] = {11001, 11002, 9005, 9006, 9909};
    static constexpr int16_t kDefaultFontSize = 12;

    C2DInformationTab(IHost* hostContext, CabinetUnit* unit, CTabbedDialog* owner);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;

private:
    void ShowNameLabels();
    void ApplyMake2DRule();
    void EnablePositionGroup(bool enable);

    bool fMake2DSymbol = false;
    bool fShowName = false;
    TXString fClassName;
    TXString fPositionText;
    int16_t fFontSize = 0;
    int32_t fPosition = 0;
    CabinetUnit* fUnit;
};

// The page of a unit's items: a template with one label and no behaviour; the main dialog does not add it.
class CItemsTab : public ExternalDialog {
public:
    enum : int { kTemplate = 11216 };
    CItemsTab(IHost* hostContext, CWnd* parent) : ExternalDialog(hostContext, kTemplate, parent) {}
    bool InitDialog() override { return true; }
};

// The job data dialog the project page's "Project ID:" opens: true when the user confirmed. It is
// connected by the job data exchange, which lies above the unit's dialogs (RegisterJobDataServices);
// without it nothing opens and the page stays as it is.
using JobDataDialogRunner = std::function<bool()>;
void SetJobDataDialogRunner(JobDataDialogRunner runner);
bool RunJobDataDialog();

// Records a furniture class name in "UnitClasses.txt" of the settings folder unless it is there as a
// whole word; file errors go to the run log. False when the file could not be read or written.
bool AddUnitClassName(const TXString& name);

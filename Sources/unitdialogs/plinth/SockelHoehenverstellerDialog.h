#pragma once
// "Legs...": the plinth's leg levellers from the catalogue, with the mounting plate and the plinth clip of
// the chosen leveller and how many stand at the front, in the centre and at the back. On OK the element's
// leveller record (kind 20) is replaced by one built from the choice; without a leveller none remains.

#include <cstdint>
#include <memory>

#include "fittings/lists/BeschlaegeDialog.h"
#include "fittings/hardware/LevellerBrowsers.h"

class CabinetUnit;
class FittingList;
class FittingRecord;
class SearchFieldWatcher;
class SockelHoehenverstellerDialog;

// The leveller's supplier, order number and description, and the three amounts.
class SockelHoehenverstellerDetailView : public DetailView {
public:
    enum : int16_t { kFront = 16, kCentre = 17, kBack = 18, kSupplier = 22, kOrderNumber = 23, kDescription = 24 };

    explicit SockelHoehenverstellerDetailView(LayoutManagerDialog* dialog = nullptr) : fDialog(dialog) {}
    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override {}
    void ReadFromControls() override;

    void SetAmounts(int32_t front, int32_t centre, int32_t back);
    void ShowAmounts();
    // Reads the items back and stores front as quantity, centre and back as the leveller counts.
    void StoreAmounts(FittingRecord& record);
    void EnableAmounts(bool enable);
    int32_t GetFront() const { return fFront; }
    int32_t GetCentre() const { return fCentre; }
    int32_t GetBack() const { return fBack; }

private:
    LayoutManagerDialog* fDialog = nullptr;
    int32_t fFront = 2;
    int32_t fCentre = 0;
    int32_t fBack = 2;
};

class SockelHoehenverstellerDialog : public BeschlaegeDialog {
public:
    enum Item : int16_t {
        kSupplierPopup = 10, kSearchLabel = 11, kSearch = 12, kLevellerList = 13, kPlateList = 14, kClipList = 15,
        kSupplierLabel = 19, kOrderLabel = 20, kDescriptionLabel = 21, kUnused = 25, kFrontLabel = 26,
        kCentreLabel = 27, kBackLabel = 28, kGroup = 29, kRemove = 30,
    };
    static constexpr int16_t kKind = 20;
    static constexpr int32_t kComponentId = -6;
    static constexpr const char* kPreferenceFile = "LevellersDialog.txt";

    SockelHoehenverstellerDialog(CabinetUnit* unit, uint32_t componentCode, char side, int32_t usage);
    // No unit and no fitting list: the caller supplies both before the dialog runs.
    SockelHoehenverstellerDialog();
    ~SockelHoehenverstellerDialog() override;

    void SetPlinthHeight(double height) { fLevellers.SetPlinthHeight(height); }
    void SetFittingList(FittingList* list) { fFittings = list; }

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    void ReadPreferences() override;
    void WritePreferences() override;

    SockelHoehenverstellerListBrowserView& GetLevellerList() { return fLevellers; }
    BefestigungsplatteListBrowserView& GetPlateList() { return fPlates; }
    SockelClipsListBrowserView& GetClipList() { return fClips; }
    SockelHoehenverstellerDetailView& GetDetailView() { return fDetail; }

private:
    void ConnectViews();
    FittingRecord* FindRecord();
    void OnSupplierChoice();

    SockelHoehenverstellerListBrowserView fLevellers;
    BefestigungsplatteListBrowserView fPlates;
    SockelClipsListBrowserView fClips;
    SockelHoehenverstellerDetailView fDetail;
    Sockelhoehenversteller fLevellerTable;
    SHVBefestigungsplatten fPlateTable;
    SHVSockelclip fClipTable;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
    FittingList* fFittings = nullptr;
    uint32_t fComponentCode;
    int32_t fComponentId = kComponentId;
    char fSide = ' ';
};

#pragma once
// The bought-in parts page of the drawer dialog: the drawer box bought in from a supplier instead of made,
// chosen from the catalogue's bought-in parts that fit the drawer's opening (filtered by supplier and five
// more columns), with or without its runners. A row that names a bought-in drawer preset sets up the other
// pages for that product. The double panel's flag and article are kept and written but never shown.

#include <cstdint>

#include "database/views/NativeListView.h"
#include "database/tables/SQLiteCursor.h"
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"
#include "unitdialogs/frontpanels/FrontElementPresets.h"

class CDrawerZukaufteileTab;
class LWFileReader;
class LWFileWriter;

// The bought-in block of a drawer as presets carry it: absent keys keep the values read before.
struct DrawerBoughtInValues {
    bool panel = false;
    bool box = false;
    bool withRunner = false;
    TXString panelArticle;
    TXString boxArticle;

    void Read(LWFileReader& reader);
    void Write(LWFileWriter& writer) const;
};
class PictureItem;

// The bought-in drawer presets: below the Fittings resources, folder "DrawerPresetsBoughtIn".
class CZKDrawerPreset : public CDrawerPreset {
public:
    TXString GetFolder() override;
    // path: relative to the Fittings resources.
    void LoadFromFile(const TXString& path) override;
    // The file of a preset name, relative to the Fittings resources.
    TXString GetFittingsPath(const TXString& name);
};

// The rows of the catalogue's bought-in parts, tested against the page's opening and filters.
class ZukaufteileLineProcessor : public SQLiteCursorProcessor {
public:
    explicit ZukaufteileLineProcessor(CDrawerZukaufteileTab& tab) : fTab(tab) {}
    int ProcessRow(SQLiteCursor* cursor) override;
    bool AcceptsRow(SQLiteCursor& cursor);
    bool FitsRow(SQLiteCursor& cursor);
    bool MatchesPopup(const TXString& value, int popup);
    static TXString GetRowSupplier(const TXString& id);

protected:
    virtual void OnRow(SQLiteCursor&) {}
    CDrawerZukaufteileTab& fTab;
};

class ZukaufteileListFiller : public ZukaufteileLineProcessor {
public:
    using ZukaufteileLineProcessor::ZukaufteileLineProcessor;

protected:
    void OnRow(SQLiteCursor& cursor) override;
};

class ZukaufteileListInitializer : public ZukaufteileListFiller {
public:
    using ZukaufteileListFiller::ZukaufteileListFiller;

protected:
    void OnRow(SQLiteCursor& cursor) override;
};

class ZukaufteileDependentPopupInitializer : public ZukaufteileListFiller {
public:
    ZukaufteileDependentPopupInitializer(CDrawerZukaufteileTab& tab, const TXString& supplier)
        : ZukaufteileListFiller(tab), fSupplier(supplier) {}

protected:
    void OnRow(SQLiteCursor& cursor) override;

private:
    TXString fSupplier;
};

class CDrawerZukaufteileTab : public CDrawerDialogTab {
public:
    static constexpr int kTemplate = 11140;
    enum : int {
        kBoxArticle = 7779, kBoxBoughtIn = 7776, kBoxPicture = 7679, kWithRunner = 7763, kRunnerPicture = 7607,
        kBoxDescription = 7777, kRunnerText = 7764, kWarningPicture = 6391, kPanelArticle = 7774,
        kPanelBoughtIn = 7773, kPanelPicture = 7659, kList = 11050, kSupplier = 8910, kSupplierLabel = 8911,
        kCushioning = 7450, kCushioningLabel = 7451, kLoad = 10731, kLoadLabel = 10732, kType = 6388,
        kTypeLabel = 6389, kFrontPanel = 8689, kFrontPanelLabel = 8691, kSide = 11017, kSideLabel = 11018,
        kExact = 8571, kExactLabel = 8572, kOpeningPicture = 10485, kOpeningSize = 10486, kAnchor = 7686,
    };
    // Catalogue columns.
    enum : int16_t {
        kColId = 0, kColWidth = 1, kColLength = 2, kColHeight = 3, kColSide = 4, kColLengthShown = 5, kColLoad = 6,
        kColFrontPanel = 7, kColCushioning = 8, kColNoDoublePanel = 11, kColPreset = 12, kColType = 13,
    };
    static constexpr int kDependentPopups[5] = {kCushioning, kLoad, kType, kFrontPanel, kSide};
    static constexpr int16_t kDependentColumns[5] = {kColCushioning, kColLoad, kColType, kColFrontPanel, kColSide};

    CDrawerZukaufteileTab(CDrawerDialog* dialog, FrontNode* node);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void ShowValues() override;
    void ReadControls() override;
    void StoreValues() override;
    void UpdateControls() override;
    void OnActivate() override;
    void OnShown() override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;

    virtual void OnListClick(ui::NMHDR* notification, LRESULT* result);

    bool IsBoxBoughtIn() const { return fBoxBoughtIn != 0; }
    bool IsBoxBoughtInWithRunner() const { return fBoxBoughtIn && fWithRunner; }
    const TXString& GetBoxArticle() const { return fBoxArticle; }
    const TXString& GetRunnerText() const { return fRunnerText; }
    bool IsRunnerFound() const { return fRunnerFound != 0; }
    NativeListView& GetList() { return fList; }

    // ---- what the row processors ask ----
    bool AcceptsFrontKind(const TXString& column11);
    // Sizes in document units; the exact-size rule when 8571 is ticked.
    bool FitsOpening(double width, double length, double height);
    bool FitsOpeningLoose(double width, double length, double height);
    bool IsExactSizeChosen() { return GetCheck(kExact) != 0; }
    TXString PopupText(int popup);
    void AddPopupValue(int popup, const TXString& value);
    // A size text of the catalogue in millimetres, in document units; false when it is no number.
    static bool ReadCatalogueLength(const TXString& text, double& value);

    void RefillList();
    void OnSupplierChosen();
    void OnRowClicked(int row);
    void ApplyBoughtInPreset(const TXString& article);
    void TakeRow(int row);

protected:
    void SetLabelTexts();
    void RegisterHelpTexts();
    void ResetFilterPopups();
    void ResetDependentPopups();
    void ResetPopup(int popup);
    void CreatePictureItems();
    void AddListColumns();
    void InitializeList();
    void ShowRunnerInfo();

    uint8_t fPanelBoughtIn = 0;
    uint8_t fBoxBoughtIn = 0;
    uint8_t fWithRunner = 0;
    TXString fPanelArticle;
    TXString fBoxArticle;
    TXString fPopupTexts[6];  // supplier, then the five dependent popups
    TXString fBoxDescription;
    TXString fRunnerText;
    uint8_t fRunnerFound = 1;
    char fMountingLetter = 'I';
    uint8_t fApplyingPreset = 0;
    uint8_t fExactInitialised = 0;
    NativeListView fList;
    PictureItem* fPanelSpot = nullptr;
    PictureItem* fBoxSpot = nullptr;
    PictureItem* fRunnerSpot = nullptr;
};

#pragma once
// The centre hinge pane of a folding door's hinge dialog: the folding hinge from the catalogue with its
// count and positions along the door edge. On OK it replaces the door's folding-hinge record (kind 21).

#include <cstdint>
#include <memory>

#include "model/unit/BeschlaegePresets.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "database/views/DetailView.h"
#include "fittings/doors/MittelscharnierListViews.h"

class SearchFieldWatcher;

class MittelscharnierDetailView : public DetailView {
public:
    enum : int16_t {
        kGroup = 361, kSupplierLabel = 350, kOrderLabel = 351, kDescriptionLabel = 352, kCountLabel = 353,
        kSupplierItem = 354, kOrderNumberItem = 355, kDescriptionItem = 356, kCountItem = 357, kSpacer = 358,
        kPositionsLabel = 359, kPositionsItem = 360,
    };

    // Forgets the record; start and end values "100" and "-100".
    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;

    void SetNode(FrontNode* node, CabinetUnit* unit) { fNode = node; fUnit = unit; }
    // The node's default count and positions, or the record's.
    void LoadFromRecord(const FittingRecord* record);
    void ShowCountAndPositions();
    void OnCountChanged();
    // Replaces the first and last entry of the positions text with the start and end values.
    void ApplyStartEndValues();
    void ReadPreferences(DialogPreferencesReader& reader);
    void WritePreferences(DialogPreferencesWriter& writer);
    void StoreIntoRecord(FittingRecord& record);

    const TXString& GetPositions() const { return fPositions; }
    int16_t GetCount() const { return fCount; }

private:
    LayoutManagerDialog* fDialog = nullptr;
    const FittingRecord* fRecord = nullptr;
    FrontNode* fNode = nullptr;
    CabinetUnit* fUnit = nullptr;
    TXString fPositions;
    TXString fStartText = "100";
    TXString fEndText = "-100";
    int16_t fCount = 2;
};

class MittelscharnierTabView : public BeschlaegeTabView {
public:
    static constexpr int16_t kKind = 21;
    enum : int16_t {
        kPane = 204, kInsideGroup = 309, kSupplierPopup = 300, kSearchLabel = 301, kSearch = 302, kList = 303,
    };

    MittelscharnierTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                           double elementValue, int32_t usage);
    ~MittelscharnierTabView() override;

    void Init() override;
    int16_t CreatePane(int32_t dialogId) override;
    void HandleEvent(int32_t& item) override;
    void AfterSetup() override;
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;
    void LoadCurrentFitting() override;
    void AddListColumns() override;
    bool HasInputError() override { return false; }

    MittelscharnierListBrowserView& GetList() { return fList; }
    MittelscharnierDetailView& GetDetails() { return fDetails; }

private:
    void FillSupplierPopup();

    MittelscharnierListBrowserView fList;
    MittelscharnierDetailView fDetails;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};

// Folding hinges travel in no preset: saving writes no key.
class MittelscharnierPresetSaver : public BeschlaegePresetSaver {
public:
    using BeschlaegePresetSaver::BeschlaegePresetSaver;
    void Save() override {}
};

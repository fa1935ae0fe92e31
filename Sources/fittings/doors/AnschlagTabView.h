#pragma once
// The hinge pane of a door or of one leaf of a pair: a hinge list with its details over a list of the
// mounting plates that fit the chosen hinge, with the plate's details and the cup-distance choices. On OK
// it stores the hinge (kind 2) and its plate (kind 9) under the leaf's id.

#include <cstdint>
#include <memory>

#include "fittings/doors/BaenderDetailView.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/hardware/GrundplatteBrowsers.h"
#include "fittings/lists/FittingsListViews.h"

class SearchFieldWatcher;

class AnschlagTabView : public BeschlaegeTabView {
public:
    enum : int16_t {
        kOK = 1, kPane = 201, kHingeGroup = 21, kPlateGroup = 22, kSupplierPopup = 3, kSearchLabel = 4,
        kSearch = 5, kNote = 25, kHingeList = 6, kPlateList = 20,
        kPlateSupplierLabel = 32, kPlateOrderLabel = 33, kPlateDescriptionLabel = 34, kPlateHeightLabel = 35,
        kPlateDistanceLabel = 36, kPlateOverlapLabel = 38,
    };
    static constexpr int16_t kHingeKind = 2;
    static constexpr int16_t kPlateKind = 9;

    AnschlagTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode, double elementValue,
                    int32_t usage);
    ~AnschlagTabView() override;

    // Before Init: the door's overlay on the hinge side (-99 lists the hinges and plates of every overlay).
    void SetDoorOverlay(double overlay) { fDoorOverlay = overlay; }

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
    bool HasInputError() override;

    // The items with group 21 first in the dialog (the one-pane build), or inside the pane group.
    void BuildItems(int32_t dialogId, bool asTab);
    void ApplyResizing(int32_t dialogId);

    TXString SelectedHingeId();
    TXString SelectedPlateId();
    void UpdateOK();

    BaenderListBrowserView& GetHingeList() { return fHinges; }
    GrundplatteListBrowserView& GetPlateList() { return fPlates; }
    BaenderDetailView& GetHingeDetails() { return fHingeDetails; }
    GrundPlatteDetailView& GetPlateDetails() { return fPlateDetails; }
    double GetCupDistance() const { return fCupDistance; }

private:
    void HingeChanged();
    void FillSupplierPopup();
    TXString SelectedSupplierChoice();

    BaenderListBrowserView fHinges;
    TXString fHingeSupplier;
    BaenderDetailView fHingeDetails;
    GrundplatteListBrowserView fPlates;
    GrundPlatteDetailView fPlateDetails;
    double fCupDistance = 5;
    double fDoorOverlay = -99;
    std::unique_ptr<SearchFieldWatcher> fWatcher;
};

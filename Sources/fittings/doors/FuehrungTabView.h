#pragma once
// The top and bottom runner panes of a folding door's hinge dialog: a track from the catalogue and, for the
// track's group, a guide for the left and one for the right door edge. On OK the pane replaces the door's
// records of its three kinds with the chosen track and guides.

#include <cstdint>
#include <memory>

#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/doors/TuerFuehrungenBrowsers.h"

class SearchFieldWatcher;

// The items, kinds and preference prefixes of one of the two twin panes.
struct FuehrungPaneIds {
    int16_t pane, paneText;
    int16_t trackGroup, supplierPopup, trackLabel, trackSearch, trackList;
    int16_t leftGroup, leftLabel, leftSearch, leftList;
    int16_t rightGroup, rightLabel, rightSearch, rightList;
    bool top;
    int16_t trackKind, leftKind, rightKind;
    const char* leftPrefix;
    const char* rightPrefix;
    const char* trackPrefix;
};

class FuehrungTabView : public BeschlaegeTabView {
public:
    FuehrungTabView(const FuehrungPaneIds& ids, FoldingDetailView* left, FoldingDetailView* right,
                    FoldingDetailView* track, CabinetUnit* unit, uint32_t componentCode, FrontNode* node,
                    int32_t leafCode, double elementValue, int32_t usage);
    ~FuehrungTabView() override;

    // Before Init. openingSide: 0 none, 1 left, 2 right, 3 top, 4 bottom.
    void SetDoorContext(bool unhinged, bool pair, int32_t openingSide);

    void Init() override;
    int16_t CreatePane(int32_t dialogId) override;
    void HandleEvent(int32_t& item) override;
    void AfterSetup() override;
    void LoadValues() override;
    void SaveValues() override;
    void SetEdgeBinding(int32_t dialogId, int16_t item, bool left, bool right, bool top, bool bottom) override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;
    void LoadCurrentFitting() override;
    void AddListColumns() override;
    bool HasInputError() override { return false; }

    const FuehrungPaneIds& Ids() const { return fIds; }
    TuerSchienenListBrowserView& TrackList() { return fTracks; }
    TuerFuehrungenListBrowserView& LeftList() { return fLeft; }
    TuerFuehrungenListBrowserView& RightList() { return fRight; }

private:
    void FillTrackSuppliers();
    void TrackChanged();
    // A guide list may be used unless the door opens on that side (single hinged door only).
    bool SideAllowed(int32_t side) const { return fUnhinged || fPair || fOpeningSide != side; }
    void EnableGuideList(TuerFuehrungenListBrowserView& list, FoldingDetailView& details, int32_t side);

    FuehrungPaneIds fIds;
    bool fUnhinged = false;
    bool fPair = false;
    int32_t fOpeningSide = 0;
    TuerFuehrungenListBrowserView fLeft;
    TuerFuehrungenListBrowserView fRight;
    TuerSchienenListBrowserView fTracks;
    std::unique_ptr<FoldingDetailView> fLeftDetails;
    std::unique_ptr<FoldingDetailView> fRightDetails;
    std::unique_ptr<FoldingDetailView> fTrackDetails;
    std::unique_ptr<SearchFieldWatcher> fLeftWatcher;
    std::unique_ptr<SearchFieldWatcher> fRightWatcher;
    std::unique_ptr<SearchFieldWatcher> fTrackWatcher;
};

class FuehrungObenTabView : public FuehrungTabView {
public:
    static const FuehrungPaneIds kIds;
    FuehrungObenTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                        double elementValue, int32_t usage);
};

class FuehrungUntenTabView : public FuehrungTabView {
public:
    static const FuehrungPaneIds kIds;
    FuehrungUntenTabView(CabinetUnit* unit, uint32_t componentCode, FrontNode* node, int32_t leafCode,
                         double elementValue, int32_t usage);
};

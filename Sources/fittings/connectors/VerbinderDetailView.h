#pragma once
// The lower part of the connector page: the chosen connector's supplier, article number and description,
// and the two values the user edits for the joint, the number of connectors and their distances text,
// kept in step (a new count rebuilds the distances from the corner distance, typed distances set the
// count). It writes both into each fitting record the page stores.

#include <cstdint>

#include "database/views/DetailView.h"
#include "sdk/TXString.h"

class FittingRecord;
class FrontNode;
class LayoutManagerDialog;

class VerbinderDetailView : public DetailView {
public:
    enum Item : int16_t {
        kGroup = 299, kSupplierLabel = 345, kArticleLabel = 346, kDescriptionLabel = 8, kSupplier = 28, kSpacer = 24,
        kOrderNumber = 29, kDescription = 30, kQuantityLabel = 14, kQuantity = 15, kDistancesLabel = 7,
        kDistancesLabelSingle = 20, kDistances = 21, kRecessFrontLabel = 16, kRecessBackLabel = 17,
        kRecessFront = 18, kRecessBack = 19,
    };
    // The corner distance of Back.txt when it has none.
    static constexpr double kDefaultCornerDistance = 50.0;

    VerbinderDetailView() { SetDialog(nullptr); }

    // Binds the dialog; quantity 2, lengths 0, no element, no distances.
    void SetDialog(LayoutManagerDialog* dialog) override;
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void SetPositionsText(const TXString& text, int32_t index = 0) override;
    TXString GetPositionsText(int32_t index = 0) override;
    void ReadFromControls() override;

    // The page's variant with the three dependent lists, or the one without (no recess items).
    void CreateItems(int32_t hostDialog, bool withLists);
    void SetItemBindings(int32_t hostDialog);

    // From the page's load. Without a record, a count above 0 seeds quantity and distances (the given
    // distances when the page's creator handed them, else rebuilt from the corner distance); 0 keeps 2 and
    // the default distances.
    void SetRecord(const FittingRecord* record, int32_t count, FrontNode* element, const TXString& distances,
                   bool distancesGiven);
    void SetCountAndDistances(int32_t count, const TXString& distances);
    void SetJointLength(double length) { fJointLength = length; }
    void SetSecondJointLength(double length) { fSecondJointLength = length; }
    void SetRecessFront(double length);
    void SetRecessBack(double length);
    // The set-backs as the pane shows them.
    const TXString& GetRecessFrontText() const { return fRecessFront; }
    const TXString& GetRecessBackText() const { return fRecessBack; }
    void ShowValues();
    // Quantity (twice for the sides ' ' and 'x') into every record, the distances into the connector's.
    void FillRecord(FittingRecord& record, int16_t kind, char side);
    void HandleEvent(int32_t item);
    void RecomputeDistances();
    void UpdateQuantityFromDistances(bool force);

    int32_t GetQuantity() const { return fQuantity; }
    const TXString& GetDistances() const { return fDistances; }
    bool IsDistancesEdited() const { return fDistancesEdited; }
    double GetJointLength() const { return fJointLength; }
    // The corner distance of the back favourites ("SchraubenEckAbstand").
    static double ReadCornerDistance();

private:
    LayoutManagerDialog* fDialog = nullptr;
    int32_t fQuantity = 2;
    double fJointLength = 0;
    double fSecondJointLength = 0;
    FrontNode* fElement = nullptr;
    TXString fDistances;
    TXString fRecessFront;
    TXString fRecessBack;
    bool fDistancesEdited = false;
    bool fWithLists = true;
};

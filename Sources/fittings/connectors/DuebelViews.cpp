/*
 * Lists the wooden pins of the catalogue and shows the chosen one with its quantity, positions and
 * two drilling depths. The filter supplies the SQL and a length test per row, the list view fills
 * itself through that filter, and the detail view edits the values that go into a fitting record.
 * The detail view keeps each edited value twice, in a member and in a dialog control.
 * ReadFromControls copies controls to members and the Push methods copy the other way, so the side
 * changed last has to be copied before the other is used. Quantity and positions text also depend
 * on each other: a new quantity rebuilds the text, and a new text recounts the quantity.
 */
#include "fittings/connectors/DuebelViews.h"

#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "database/tables/Duebel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr double kMillimetre = 1.0;
// Stands in when the filter holds a thickness of 0.
constexpr double kDefaultThickness = 19.0;
// The corner distance the positions text is rebuilt with when the quantity changes.
constexpr const char* kCornerDistance = "20";
constexpr int16_t kDetailBinding = 34;
constexpr int16_t kValueAlignment = 35;

// Both queries compare this text with the chosen supplier. When the two are equal, the supplier
// condition holds for every row.
TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

// Works on its own copy, so the caller's text stays as it was. A typed 37,5 becomes 37.5, which
// means a comma cannot serve as a separator between positions.
TXString PointsForCommas(TXString text)
{
    text.Replace(",", ".");
    return text;
}

}  // namespace

// DuebelFilter ---------------------------------------------------------------------------------------

DuebelFilter::DuebelFilter(const TXString& supplier, const TXString& searchText, DuebelListBrowserView* view,
                           double reserve, double secondValue, double thickness, int32_t usage)
    : BeschlaegeFilter(usage, supplier), fView(view), fReserve(reserve), fSecondValue(secondValue),
      fThickness(thickness)
{
    // The search text is a member of the base class, so it cannot stand in the initializer list
    // above.
    fSearchText = searchText;
}

// The sign of the thickness selects the mode: zero or positive accepts every length, negative
// makes its absolute value a real limit. With thickness -19 and no reserve, length 35 gives side
// 18.5, cut to 17, and end 20; their mean 18.5 is below 19, so the pin passes. Length 36 gives 17
// and 21, mean 19, and is rejected because the comparison is strict.
bool DuebelFilter::AcceptsLength(double length) const
{
    const double thickness = fThickness == 0 ? kDefaultThickness * kMillimetre : fThickness;
    const double limit = std::fabs(thickness);
    double side = length / 2 + kMillimetre;
    if (fReserve != 0) {
        // With a reserve, the side hole must leave that much material. For limit 19, reserve 5 and
        // length 35, 18.5 + 5 exceeds 19, so the side depth becomes 14.
        if (side + fReserve > limit)
            side = limit - fReserve;
    } else if (side + 2 * kMillimetre > limit) {
        // Without a reserve, 2 mm of material stay behind the side hole.
        side = limit - 2 * kMillimetre;
    }
    // The end hole takes the rest of the pin plus 2 mm. Side and end therefore add up to length +
    // 2, and a cut above moves depth from one hole to the other without changing the sum.
    const double end = length - side + 2 * kMillimetre;
    if (thickness >= 0)
        return true;
    return -thickness > (side + end) / 2;
}

bool DuebelFilter::AcceptsRow(SQLiteCursor* cursor)
{
    // The supplier query has no length column: its rows are not tested.
    if (!cursor || cursor->GetColumnCount() < 6)
        return cursor != nullptr;
    // Column 5 is woodenpins.length, the last of the six columns BuildQuery selects; a change to
    // that column list must keep this index and the count test above in step.
    return AcceptsLength(cursor->GetDouble(5));
}

SQLStatement DuebelFilter::BuildQuery()
{
    SQLStatement s;
    s.sql = "SELECT DISTINCT woodenpins_favorites.favorite, woodenpins_sales.supplier_id, woodenpins_sales.description, "
            "woodenpins_sales.supplier, woodenpins.diameter, woodenpins.length FROM woodenpins INNER JOIN "
            "woodenpins_sales ON woodenpins.id = woodenpins_sales.id LEFT OUTER JOIN woodenpins_favorites ON "
            "(woodenpins_sales.supplier_id = woodenpins_favorites.id";
    // The usage test belongs to the join and not to WHERE. In WHERE it would drop the pins that
    // have no favourite entry for this usage; here they stay, with a null favourite.
    s.sql += " AND woodenpins_favorites.usage = ?)";
    s.params.emplace_back(UsageText());
    s.sql += " WHERE (? = ? OR supplier = ?)";
    // Parameters are bound by position, so they are appended in the order of their question marks:
    // usage first, then supplier, the text for all suppliers, and supplier again. The search
    // clause adds its own after these.
    s.params.emplace_back(fSupplier);
    s.params.emplace_back(AllSuppliers());
    s.params.emplace_back(fSupplier);
    s.sql += BuildSearchClause(fSearchText, s.sql, s.params);
    return s;
}

SQLStatement DuebelFilter::BuildSupplierQuery()
{
    // Yields one column, which is how AcceptsRow tells these rows from pin rows. When a single
    // supplier is chosen, only that one comes back.
    SQLStatement s;
    s.sql = "SELECT DISTINCT supplier FROM woodenpins_sales WHERE (? = ? OR supplier = ?)";
    s.params = {fSupplier, AllSuppliers(), fSupplier};
    return s;
}

// DuebelListBrowserView ------------------------------------------------------------------------------

void DuebelListBrowserView::CreateList(int32_t hostDialog)
{
    Layouts().CreateListBrowser(hostDialog, fListItem, 81, 38);
    Layouts().SetBelowItem(hostDialog, kSupplierPopup, fListItem, 0, 0);
}

void DuebelListBrowserView::SetSupplierFilter(const TXString& supplier, const TXString& searchText)
{
    // Stored before the fill, because FillWithText builds its filter from this member.
    fSupplierText = supplier;
    DeleteAllRows();
    FillWithText(searchText);
}

void DuebelListBrowserView::FillWithText(const TXString& searchText)
{
    DuebelFilter filter(fSupplierText, searchText, this, fReserve, fSecondValue, fThickness, fUsage);
    Duebel table;
    FillWithStatement(&filter, &table, false, filter.BuildQuery());
}

void DuebelListBrowserView::ShowDetails(const TXString& orderNumber, const TXString& supplier)
{
    Duebel table;
    ShowDetailsWithId(table.GetIdForOrderNumber(orderNumber, supplier), orderNumber, supplier);
}

// DuebelDetailView -----------------------------------------------------------------------------------

void DuebelDetailView::Init(LayoutManagerDialog* dialog)
{
    // Puts the page back to three pins with no node and the recess rows shown, so SetHideRecess
    // has to follow this call and precede CreateItems. Depths, positions and recess texts are left
    // as they are.
    fDialog = dialog;
    fNode = nullptr;
    fQuantity = 3;
    fJointLength = 0;
    fSecondJointLength = 0;
    fHideRecess = false;
    fTextEdited = false;
}

void DuebelDetailView::CreateItems(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, kGroup, GetDialogControlString(kCtlDowelGroup), true);
    L.SetRightItem(d, DuebelListBrowserView::kListItem, kGroup, 1, 0);
    L.CreateStaticText(d, kSupplierLabel, GetDialogControlString(kCtlSupplierLabel), -1);
    L.SetFirstGroupItem(d, kGroup, kSupplierLabel);
    L.CreateStaticText(d, kArticleLabel, GetDialogControlString(kCtlArticleNoLabel), -1);
    L.SetBelowItem(d, kSupplierLabel, kArticleLabel, 0, 0);
    L.CreateStaticText(d, kDescriptionLabel, GetDialogControlString(kCtlDescriptionLabel), -1);
    L.SetBelowItem(d, kArticleLabel, kDescriptionLabel, 0, 0);
    L.CreateStaticText(d, kSupplier, TXString(), 28);
    L.SetRightItem(d, kSupplierLabel, kSupplier, 0, 0);
    L.CreateStaticText(d, kSpacer, TXString(), -1);
    L.SetRightItem(d, kSupplier, kSpacer, 18, 0);
    L.CreateStaticText(d, kOrderNumber, TXString(), 28);
    L.SetRightItem(d, kArticleLabel, kOrderNumber, 0, 0);
    L.CreateStaticText(d, kDescription, TXString(52, 'X'), 28);
    L.SetRightItem(d, kDescriptionLabel, kDescription, 0, 0);
    L.CreateStaticText(d, kQuantityLabel, GetDialogControlString(kCtlQuantityLabel), -1);
    L.SetBelowItem(d, kDescriptionLabel, kQuantityLabel, 0, 0);
    L.CreateEditReal(d, kQuantity, kEditKindReal, 0, 12);
    L.SetRightItem(d, kQuantityLabel, kQuantity, 0, 0);
    L.CreateStaticText(d, kPositionsLabel, GetDialogControlString(kCtlConnectorDistances), -1);
    L.SetBelowItem(d, kQuantityLabel, kPositionsLabel, 0, 0);
    L.CreateEditText(d, kPositions, TXString(), 25, 1);
    L.SetRightItem(d, kPositionsLabel, kPositions, 0, 0);
    L.CreateStaticText(d, kSideDepthLabel, GetDialogControlString(kCtlDrillingDepth), -1);
    L.SetBelowItem(d, kPositionsLabel, kSideDepthLabel, 0, 0);
    L.CreateEditReal(d, kSideDepth, kEditKindDimension, 0, 12);
    L.SetRightItem(d, kSideDepthLabel, kSideDepth, 0, 0);
    L.CreateStaticText(d, kEndDepthLabel, GetDialogControlString(kCtlDrillingDepthFrontal), -1);
    L.SetBelowItem(d, kSideDepthLabel, kEndDepthLabel, 0, 0);
    L.CreateEditReal(d, kEndDepth, kEditKindDimension, 0, 12);
    L.SetRightItem(d, kEndDepthLabel, kEndDepth, 0, 0);
    // Remembers the lowest label so that the remove button sits below the recess rows when they
    // exist and below the end depth when they do not.
    int16_t above = kEndDepthLabel;
    if (!fHideRecess) {
        L.CreateStaticText(d, kRecessFrontLabel, GetDialogControlString(kCtlRecessFront), -1);
        L.SetBelowItem(d, kEndDepthLabel, kRecessFrontLabel, 0, 0);
        L.CreateStaticText(d, kRecessFront, TXString(), 23);
        L.SetRightItem(d, kRecessFrontLabel, kRecessFront, 0, 0);
        L.CreateStaticText(d, kRecessBackLabel, GetDialogControlString(kCtlRecessBack), -1);
        L.SetBelowItem(d, kRecessFrontLabel, kRecessBackLabel, 0, 0);
        L.CreateStaticText(d, kRecessBack, TXString(), 23);
        L.SetRightItem(d, kRecessBackLabel, kRecessBack, 0, 0);
        above = kRecessBackLabel;
    }
    L.CreatePushButton(d, kRemove, GetDialogControlString(kCtlRemoveButton));
    L.SetBelowItem(d, above, kRemove, 0, 2);
}

void DuebelDetailView::SetItemBindings(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    for (const int16_t item : {kPositions, kSupplier, kOrderNumber, kDescription, kQuantity, kSideDepth, kEndDepth})
        L.SetEdgeBinding(d, item, true, true, false, false);
    for (const int16_t item : {kSpacer, kRemove})
        L.AlignItemEdge(d, item, kAlignRightEdge, kDetailBinding, kAlignByShift);
    // The values start together past the longest label.
    for (const int16_t item : {kSupplier, kOrderNumber, kDescription, kQuantity, kPositions, kSideDepth, kEndDepth})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kValueAlignment, kAlignByShift);
    // The recess items exist only if CreateItems ran with the same flag, so it must not change
    // between the two calls.
    if (!fHideRecess)
        for (const int16_t item : {kRecessFront, kRecessBack})
            L.AlignItemEdge(d, item, kAlignLeftEdge, kValueAlignment, kAlignByShift);
}

// Without a dialog, or when the pin is not found, the page stays as it is.
void DuebelDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    Duebel table;
    if (!fDialog || !table.FindByIdSupplier(id, orderNumber, supplier))
        return;
    // Takes over what the user has typed before PushMeasures writes the members back; otherwise
    // choosing another pin would restore older depths and positions. For the same reason, values
    // set only in members must be pushed before this method runs, or the controls overwrite them.
    ReadFromControls();
    fDialog->SetItemText(kSupplier, LayoutManagerDialog::MakeDialogText(table.GetSupplier()));
    fDialog->SetItemText(kOrderNumber, LayoutManagerDialog::MakeDialogText(table.GetOrderNumber()));
    fDialog->SetItemText(kDescription, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    PushMeasures();
    EnableEditItems(true);
}

void DuebelDetailView::Clear()
{
    if (!fDialog)
        return;
    for (const int16_t item : {kSupplier, kOrderNumber, kDescription})
        fDialog->SetItemText(item, TXString());
    if (!fHideRecess) {
        fDialog->SetItemText(kRecessFront, TXString());
        fDialog->SetItemText(kRecessBack, TXString());
    }
    // Only the controls become zero here; the depth members follow at the next ReadFromControls.
    // The recess members keep their text, and PushMeasures brings it back.
    fDialog->SetDimensionValue(kSideDepth, 0);
    fDialog->SetDimensionValue(kEndDepth, 0);
    // The positions stay: a list refilled without a selection must not lose the configured text.
    EnableEditItems(false);
}

void DuebelDetailView::SetPositionsText(const TXString& text, int32_t /*index*/)
{
    if (fDialog)
        fDialog->SetItemText(kPositions, PointsForCommas(text));
}

TXString DuebelDetailView::GetPositionsText(int32_t /*index*/)
{
    return fDialog ? PointsForCommas(fDialog->GetItemText(kPositions)) : TXString();
}

void DuebelDetailView::ReadFromControls()
{
    if (!fDialog)
        return;
    // The cast drops any fraction, so an entry of 3.7 counts as 3 pins.
    fQuantity = int16_t(fDialog->GetRealValue(kQuantity));
    fSideDepth = fDialog->GetDimensionValue(kSideDepth);
    fEndDepth = fDialog->GetDimensionValue(kEndDepth);
    fPositions = GetPositionsText();
}

void DuebelDetailView::EnableEditItems(bool enable)
{
    if (!fDialog)
        return;
    for (const int16_t item : {kQuantity, kSideDepth, kEndDepth, kRemove, kPositions})
        fDialog->EnableItem(item, enable);
}

void DuebelDetailView::ShowRecord(const FittingRecord* record, int16_t quantity, double sideDepth, double endDepth,
                                  FrontNode* node, const TXString& positions)
{
    fNode = node;
    fQuantity = quantity;
    fSideDepth = sideDepth;
    fEndDepth = endDepth;
    fPositions = positions;
    // The record serves only to tell whether there is one. Without it, the quantity goes to the
    // control and the positions are built from it, unless the text has been edited already. With a
    // record, only the members change, and PushValues has to bring them to the page.
    if (!record && fDialog) {
        fDialog->SetRealValue(kQuantity, quantity);
        QuantityChanged();
    }
}

void DuebelDetailView::PushValues()
{
    if (!fDialog)
        return;
    fDialog->SetRealValue(kQuantity, fQuantity);
    PushMeasures();
    // Forced, because the control now holds the same text as fPositions and a comparison would
    // find no change. The quantity shown in the end is thus the count from the text for the joint
    // length, which must be set beforehand.
    PositionsTextChanged(true);
}

// The depths, the joint's recesses where the page has them, and the positions.
void DuebelDetailView::PushMeasures()
{
    // Needs a dialog: the item calls below use it directly, and Show and PushValues test for it
    // before they come here.
    PushDepths();
    if (!fHideRecess) {
        fDialog->SetItemText(kRecessFront, fRecessFront);
        fDialog->SetItemText(kRecessBack, fRecessBack);
    }
    fDialog->SetItemText(kPositions, fPositions);
}

void DuebelDetailView::PushDepths()
{
    if (!fDialog)
        return;
    fDialog->SetDimensionValue(kSideDepth, fSideDepth);
    fDialog->SetDimensionValue(kEndDepth, fEndDepth);
}

void DuebelDetailView::StoreInto(FittingRecord& record, char side)
{
    // Collects the latest edits first, since changes to the depth items are not handled in
    // OnItemChanged.
    ReadFromControls();
    // For side 'x' the page shows half of what is stored: 3 pins on the page become 6 in the
    // record, while positions and depths go in unchanged.
    record.SetQuantity(side == 'x' ? int16_t(2 * fQuantity) : fQuantity);
    record.SetPositionsText(fPositions);
    record.SetSideDrillDepth(fSideDepth);
    record.SetEndDrillDepth(fEndDepth);
}

void DuebelDetailView::OnItemChanged(int32_t item)
{
    if (item == kQuantity)
        QuantityChanged();
    else if (item == kPositions)
        PositionsTextChanged(false);
}

void DuebelDetailView::QuantityChanged()
{
    if (!fDialog)
        return;
    const int32_t n = int32_t(fDialog->GetRealValue(kQuantity));
    // An unchanged count must not replace positions entered by hand. Going from 3 to 4 does
    // replace them. The test relies on fQuantity still holding the old count, so ReadFromControls
    // must not run between the user's change and this call.
    if (fTextEdited && n == fQuantity)
        return;
    // Only the control receives the new text; fPositions follows at the next ReadFromControls.
    SetPositionsText(BuildPositionsText(n, kCornerDistance));
    fQuantity = int16_t(n);
}

void DuebelDetailView::PositionsTextChanged(bool force)
{
    if (!fDialog)
        return;
    // Stays set until Init, and from then on QuantityChanged leaves the text alone while the count
    // is the same.
    fTextEdited = true;
    const TXString text = GetPositionsText();
    if (force || !text.EqualNoCase(fPositions.view()))
        fDialog->SetRealValue(kQuantity, CountPositionsForLength(text, fJointLength));
    // Brings the recounted quantity into fQuantity, so that a following QuantityChanged sees no
    // difference and keeps the text just typed.
    ReadFromControls();
}

bool DuebelDetailView::IsUsableOutline(const Extended2DPoly* outline)
{
    // The rectangle test orders the edges: it runs on a copy.
    return outline && !Extended2DPoly(*outline).IsRectangular();
}

// Answers for the node last handed to ShowRecord, and is false before that and after Init.
bool DuebelDetailView::IsSideNode() const
{
    // A middle side; the vertical element that a kind letter marks with the L flag (IsStopVertical) is a
    // middle side as well.
    return fNode && fNode->IsMiddleSide();
}

void DuebelDetailView::SetCountAndDistances(int16_t quantity, const TXString& text)
{
    // On a running dialog PushValues recounts from the text, so the quantity given here lasts only
    // if it agrees with the positions.
    fQuantity = quantity;
    fPositions = text;
    // Before the dialog runs its items do not exist yet; the page shows the values at set-up.
    if (fDialog && fDialog->GetDialogId() != 0)
        PushValues();
}

void DuebelDetailView::SetRecessFrontText(double length)
{
    // Formatted at once and only stored; PushMeasures puts it on the page. Without a dialog the
    // plain number is used, 12.5 giving "12.5", so the dialog should be set first to get its
    // dimension format.
    fRecessFront = fDialog ? fDialog->FormatDimension(length) : TXString::Formatted("%g", length);
}

void DuebelDetailView::SetRecessBackText(double length)
{
    fRecessBack = fDialog ? fDialog->FormatDimension(length) : TXString::Formatted("%g", length);
}

/*
 * Fills and reads the lower pane of the connector page. CreateItems builds the items and remembers
 * the variant in fWithLists, which the later methods check before they touch the recess items. The
 * quantity and the distances live both in members and in edit fields: ReadFromControls copies the
 * fields into the members, ShowValues goes the other way, and HandleEvent lets a change of one
 * value update the other. Show and FillRecord read the fields first, so that they work with the
 * user's latest input.
 */
#include "fittings/connectors/VerbinderDetailView.h"

#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FittingsTables.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "fittings/connectors/VerbinderStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Items aligned under the same number belong together: 41 joins the value fields at their bottom
// edges, 42 the spacer and the remove button at their left edges.
constexpr int16_t kFieldAlignment = 41;
constexpr int16_t kRemoveAlignment = 42;
// CreateItems does not create this item; SetItemBindings only aligns it with the spacer.
constexpr int16_t kRemoveButton = 27;
constexpr const char* kCornerKey = "SchraubenEckAbstand";

// %g drops trailing zeros: 50.0 becomes "50" and 37.5 becomes "37.5".
TXString CornerText(double corner) { return TXString::Formatted("%g", corner); }

// For these sides FillRecord stores the double quantity, since the edit field holds the count for
// one face.
bool CountsBothFaces(char side) { return side == ' ' || side == 'x'; }

}  // namespace

// Also runs from the constructor with a null dialog. It discards quantity, lengths and distances,
// so values for a joint have to be set after it; the recess texts and the chosen variant stay.
void VerbinderDetailView::SetDialog(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    fQuantity = 2;
    fJointLength = 0;
    fSecondJointLength = 0;
    fElement = nullptr;
    fDistances = TXString();
    fDistancesEdited = false;
}

// Read from the defaults file on each call and not kept in a member.
double VerbinderDetailView::ReadCornerDistance()
{
    LWDefaultsReader reader(GetNameString(kNameBackFile), true);
    return reader.GetDimensionDefault(kCornerKey, kDefaultCornerDistance);
}

// The order of the calls matters: an item is placed relative to one that was created before it, so
// the labels form a chain to the right and each value hangs below its own label.
void VerbinderDetailView::CreateItems(int32_t d, bool withLists)
{
    fWithLists = withLists;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, kGroup, GetDialogResourceString(verbinderstrings::kListKindNames, verbinderstrings::kConnector),
                     true);
    // Below the whole row of lists, under the connector list.
    L.SetBelowItem(d, 4, kGroup, 0, 0);
    // Each label as wide as the value below it, so that the columns of the row do not run into one another.
    const int16_t descriptionWidth = withLists ? 35 : 40;
    L.CreateStaticText(d, kSupplierLabel, GetDialogControlString(kCtlSupplierLabel), 20);
    L.SetFirstGroupItem(d, kGroup, kSupplierLabel);
    L.CreateStaticText(d, kArticleLabel, GetDialogControlString(kCtlArticleNoLabel), 20);
    L.SetRightItem(d, kSupplierLabel, kArticleLabel, 0, 0);
    L.CreateStaticText(d, kDescriptionLabel, GetDialogControlString(kCtlDescriptionLabel), descriptionWidth);
    L.SetRightItem(d, kArticleLabel, kDescriptionLabel, 0, 0);
    L.CreateStaticText(d, kSupplier, TXString(), 20);
    L.SetBelowItem(d, kSupplierLabel, kSupplier, 0, 0);
    L.CreateStaticText(d, kSpacer, TXString(), -1);
    L.SetBelowItem(d, kSupplier, kSpacer, withLists ? 35 : 27, 0);
    L.CreateStaticText(d, kOrderNumber, TXString(), 20);
    L.SetBelowItem(d, kArticleLabel, kOrderNumber, 0, 0);
    // The placeholder only sizes the item.
    L.CreateStaticText(d, kDescription, TXString(68, 'X'), descriptionWidth);
    L.SetBelowItem(d, kDescriptionLabel, kDescription, 0, 0);
    L.CreateStaticText(d, kQuantityLabel, GetDialogControlString(kCtlQuantityLabel), 12);
    L.SetRightItem(d, kDescriptionLabel, kQuantityLabel, 0, 0);
    L.CreateEditReal(d, kQuantity, kEditKindDimension, 0, 12);
    L.SetBelowItem(d, kQuantityLabel, kQuantity, 0, 0);
    // The two variants use different item numbers for this label, 7 with the lists and 20 without,
    // so the number is chosen once and used for both creating and placing.
    const int16_t distancesLabel = withLists ? kDistancesLabel : kDistancesLabelSingle;
    L.CreateStaticText(d, distancesLabel, GetDialogControlString(kCtlConnectorDistances), 25);
    L.SetRightItem(d, kQuantityLabel, distancesLabel, 0, withLists ? 3 : 0);
    L.CreateEditText(d, kDistances, TXString(), 25, 1);
    L.SetBelowItem(d, distancesLabel, kDistances, 0, 0);
    // The variant without lists ends here. It has no recess items, which is why the other methods
    // ask fWithLists before they address them.
    if (!withLists)
        return;
    L.CreateStaticText(d, kRecessFrontLabel, GetDialogControlString(kCtlRecessFront), 27);
    L.SetRightItem(d, kDistancesLabel, kRecessFrontLabel, 0, 0);
    L.CreateStaticText(d, kRecessBackLabel, GetDialogControlString(kCtlRecessBack), 27);
    L.SetRightItem(d, kRecessFrontLabel, kRecessBackLabel, 0, 0);
    L.CreateStaticText(d, kRecessFront, TXString(), 15);
    L.SetBelowItem(d, kRecessFrontLabel, kRecessFront, 0, 0);
    L.CreateStaticText(d, kRecessBack, TXString(), 15);
    L.SetBelowItem(d, kRecessBackLabel, kRecessBack, 0, 0);
}

// Must follow CreateItems, which creates the fields and sets fWithLists.
void VerbinderDetailView::SetItemBindings(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    L.SetEdgeBinding(d, kGroup, false, true, false, true);
    // The values stand in one row under their labels: they share the bottom edge.
    for (const int16_t item : {kSupplier, kOrderNumber, kDescription, kQuantity, kDistances})
        L.AlignItemEdge(d, item, kAlignBottomEdge, kFieldAlignment, kAlignByShift);
    if (fWithLists)
        for (const int16_t item : {kRecessFront, kRecessBack})
            L.AlignItemEdge(d, item, kAlignBottomEdge, kFieldAlignment, kAlignByShift);
    for (const int16_t item : {int16_t(kSpacer), kRemoveButton})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kRemoveAlignment, kAlignByShift);
}

// Looks the connector up by all three keys. When it is not found, the pane keeps what it showed
// before.
void VerbinderDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    Verbinder table;
    if (!fDialog || !table.FindByIdSupplier(id, orderNumber, supplier))
        return;
    // Takes over what the user has typed; otherwise the SetPositionsText below would overwrite it
    // with the older member text.
    ReadFromControls();
    fDialog->SetItemText(kSupplier, LayoutManagerDialog::MakeDialogText(table.GetSupplier()));
    fDialog->SetItemText(kOrderNumber, LayoutManagerDialog::MakeDialogText(table.GetOrderNumber()));
    fDialog->SetItemText(kDescription, LayoutManagerDialog::MakeDialogText(table.GetDescription()));
    if (fWithLists) {
        fDialog->SetItemText(kRecessFront, fRecessFront);
        fDialog->SetItemText(kRecessBack, fRecessBack);
    }
    SetPositionsText(fDistances);
    // Clear disables both fields, so a shown connector has to enable them again.
    fDialog->EnableItem(kQuantity, true);
    fDialog->EnableItem(kDistances, true);
}

// Empties the descriptive texts but only disables quantity and distances. Their contents and the
// recess members survive, and the next Show picks them up again.
void VerbinderDetailView::Clear()
{
    if (!fDialog)
        return;
    for (const int16_t item : {kSupplier, kOrderNumber, kDescription})
        fDialog->SetItemText(item, TXString());
    if (fWithLists) {
        fDialog->SetItemText(kRecessFront, TXString());
        fDialog->SetItemText(kRecessBack, TXString());
    }
    fDialog->EnableItem(kQuantity, false);
    fDialog->EnableItem(kDistances, false);
}

// The pane has a single distances field, so the index is ignored. The field holds the display
// form; GetPositionsText converts it back to the stored form.
void VerbinderDetailView::SetPositionsText(const TXString& text, int32_t /*index*/)
{
    if (fDialog)
        fDialog->SetItemText(kDistances, PositionsToDisplay(text));
}

// Without a dialog the member is the only source, and it is already in the stored form.
TXString VerbinderDetailView::GetPositionsText(int32_t /*index*/)
{
    return fDialog ? PositionsFromDisplay(fDialog->GetItemText(kDistances)) : fDistances;
}

void VerbinderDetailView::ReadFromControls()
{
    if (!fDialog)
        return;
    // The cast cuts off decimals: an entry of 3.7 counts as 3.
    fQuantity = int32_t(fDialog->GetRealValue(kQuantity));
    fDistances = GetPositionsText();
}

// With a record, count and distances are taken as they come, even a count of 0. Without one, a
// count of 4 and no distances gives four positions built from the corner distance text, for
// example "50"; a count of 0 or less becomes 2 and leaves the distances as passed.
void VerbinderDetailView::SetRecord(const FittingRecord* record, int32_t count, FrontNode* element,
                                    const TXString& distances, bool distancesGiven)
{
    fElement = element;
    fQuantity = count;
    fDistances = distances;
    if (record)
        return;
    // A configured count would otherwise be lost to the recount from the default distances.
    if (count > 0) {
        if (!distancesGiven || distances.IsEmpty())
            fDistances = BuildPositionsText(count, CornerText(ReadCornerDistance()));
    } else {
        fQuantity = 2;
    }
}

void VerbinderDetailView::SetCountAndDistances(int32_t count, const TXString& distances)
{
    fQuantity = count;
    fDistances = distances;
    // Before the dialog runs its items do not exist yet; the page shows the values at set-up.
    if (fDialog && fDialog->GetDialogId() != 0)
        ShowValues();
}

// Only the formatted text is kept, not the number. It reaches the pane with the next Show or
// ShowValues, and then only in the variant with lists.
void VerbinderDetailView::SetRecessFront(double length)
{
    fRecessFront = fDialog ? fDialog->FormatDimension(length) : TXString::Formatted("%g", length);
}

void VerbinderDetailView::SetRecessBack(double length)
{
    fRecessBack = fDialog ? fDialog->FormatDimension(length) : TXString::Formatted("%g", length);
}

// Both fields are filled before the forced update, which brings the count into line with the
// distances just shown.
void VerbinderDetailView::ShowValues()
{
    if (!fDialog)
        return;
    fDialog->SetRealValue(kQuantity, fQuantity);
    if (fWithLists) {
        fDialog->SetItemText(kRecessFront, fRecessFront);
        fDialog->SetItemText(kRecessBack, fRecessBack);
    }
    SetPositionsText(fDistances);
    UpdateQuantityFromDistances(true);
}

// Reads the fields first, so the record gets the current input. A quantity of 3 is stored as 6 for
// side 'x' and as 3 for a side such as 'a'. The distances go only into a record of kind 0.
void VerbinderDetailView::FillRecord(FittingRecord& record, int16_t kind, char side)
{
    ReadFromControls();
    record.SetQuantity(int16_t(CountsBothFaces(side) ? 2 * fQuantity : fQuantity));
    if (kind == 0)
        record.SetPositionsText(fDistances);
}

// Each of the two fields drives the other; events of other items are ignored.
void VerbinderDetailView::HandleEvent(int32_t item)
{
    if (item == kQuantity)
        RecomputeDistances();
    else if (item == kDistances)
        UpdateQuantityFromDistances(false);
}

// The corner distance is fetched again for each rebuild and passed on as text.
void VerbinderDetailView::RecomputeDistances()
{
    if (!fDialog)
        return;
    RebuildPositionsFromCount(fDistancesEdited, false, fQuantity, fDialog, kQuantity, fDistances, this,
                              CornerText(ReadCornerDistance()));
}

// force is false for the user's typing and true when ShowValues has just filled the fields.
// fDistancesEdited is shared with RecomputeDistances.
void VerbinderDetailView::UpdateQuantityFromDistances(bool force)
{
    UpdateCountFromPositions(force, fDistancesEdited, fDistances, kQuantity, fDialog, this, fJointLength);
}

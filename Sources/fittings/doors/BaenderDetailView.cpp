/*
 * Shows the chosen hinge's catalogue data and lets the user edit count, positions and grid check.
 * The positions are one text with entries separated by blanks, the first measured from the bottom
 * edge and the last, usually negative, from the top. Count and positions follow each other:
 * RebuildPositions writes the text from the count, OnPositionsEdited the count from the text. With
 * a dialog its fields are what gets stored, otherwise the members. SetDialog resets the state, so
 * it has to come before SetNode, SetCountAndCheck and SetRecord.
 */
#include "fittings/doors/BaenderDetailView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/settings/DialogPreferences.h"
#include "core/text/LWTXString.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/LayoutManagerDialog.h"
#include "core/settings/HostDocumentUnits.h"
#include "fittings/doors/HingeStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontNode.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostUnits.h"

using namespace hingestrings;

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Differs from the 33 of the plate's values in the pane, so the two columns align separately.
constexpr int16_t kValueAlignment = 34;
// The opening type of a face-mounted hinged door.
constexpr char kFaceMountedType = 'a';
constexpr int16_t kOpeningAngleColumn = 1;
// These texts are the stored keys; after a change, values saved earlier would no longer be found.
constexpr const char* kStartKey = "StartWertAbstand";
constexpr const char* kEndKey = "EndWertAbstand";
// Long enough that no entry of a typed positions text drops out by its length condition.
constexpr double kCountingLength = 10000;

TXString CountText(int32_t count) { return TXString(std::to_string(count).c_str()); }

}  // namespace

// Drops node, record, count and check along with the old dialog. The end distances go back to 100
// and -100 until ReadPreferences replaces them.
void BaenderDetailView::SetDialog(LayoutManagerDialog* dialog)
{
    fDialog = dialog;
    fNode = nullptr;
    fRecord = nullptr;
    fCount = 0;
    fChecked = false;
    fCheckEnabled = false;
    fStartText = "100";
    fEndText = "-100";
}

void BaenderDetailView::BuildLayout(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, kGroup, GetDialogControlString(kHinge), true);
    const struct {
        int16_t label, text, value;
    } rows[] = {
        {kSupplierLabel, kSupplierLabel, kSupplierItem}, {kOrderNumberLabel, 0, kOrderNumberItem},
        {kDescriptionLabel, kDescriptionLabel, kDescriptionItem}, {kCountLabel, kHingeCountLabel, kCountItem},
        {kPositionsLabel, kEdgeOffsetLabel, kPositionsItem}, {kCupDistanceLabel, kCupDistanceLabel, kCupDistancePopup},
        {kDistanceUnitLabel, kDistanceUnitLabel, kDistanceUnitItem}, {kAngleLabel, kOpeningAngleLabel, kAngleItem},
    };
    int16_t previous = 0;
    for (const auto& row : rows) {
        // Bare names are the item ids of the rows; names qualified with hingestrings are string
        // ids that would otherwise be hidden by them.
        TXString text;
        switch (row.label) {
        case kSupplierLabel: text = GetDialogControlString(hingestrings::kSupplierLabel); break;
        case kOrderNumberLabel: text = GetDialogControlString(19349); break;
        case kDescriptionLabel: text = GetDialogControlString(hingestrings::kDescriptionLabel); break;
        case kCountLabel: text = GetDialogControlString(kHingeCountLabel); break;
        case kPositionsLabel: text = GetDialogControlString(kEdgeOffsetLabel); break;
        case kCupDistanceLabel: text = GetDialogControlString(hingestrings::kCupDistanceLabel); break;
        case kDistanceUnitLabel: text = GetDialogControlString(hingestrings::kDistanceUnitLabel); break;
        default: text = GetDialogControlString(kOpeningAngleLabel); break;
        }
        L.CreateStaticText(d, row.label, text, -1);
        if (previous)
            L.SetBelowItem(d, previous, row.label, 0, 0);
        else
            L.SetFirstGroupItem(d, kGroup, row.label);
        previous = row.label;
        // Count and positions can be typed and the cup distance picked from a popup; the remaining
        // values are static texts that Show fills.
        switch (row.value) {
        case kCountItem: L.CreateEditText(d, kCountItem, TXString(), 3, 1); break;
        case kPositionsItem: L.CreateEditText(d, kPositionsItem, TXString(), 20, 1); break;
        case kCupDistancePopup: L.CreatePullDownMenu(d, kCupDistancePopup, 10); break;
        case kSupplierItem:
        case kDescriptionItem: L.CreateStaticText(d, row.value, TXString(), 25); break;
        default: L.CreateStaticText(d, row.value, TXString(), 20); break;
        }
        L.SetRightItem(d, row.label, row.value, 0, 0);
    }
    L.CreateCheckBox(d, kGridCheck, GetDialogControlString(kFitToGrid));
    L.SetBelowItem(d, kAngleLabel, kGridCheck, 0, 0);
}

void BaenderDetailView::AlignLayout(int32_t d)
{
    IHostLayoutDialogs& L = Layouts();
    for (int16_t item : {kSupplierItem, kOrderNumberItem, kDescriptionItem, kCountItem, kAngleItem, kDistanceUnitItem,
                         kPositionsItem, kCupDistancePopup})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kValueAlignment, kAlignByShift);
    L.SetEdgeBinding(d, kGroup, false, true, true, true);
}

// Writes the members into the dialog without testing it, so callers check fDialog first, as Show
// and Clear do. The grid check is hidden, not just disabled, while it isn't available.
void BaenderDetailView::ShowCountPositionsAndCheck()
{
    fDialog->SetItemText(kCountItem, CountText(fCount));
    fDialog->SetItemText(kPositionsItem, PositionsToDisplay(fPositions));
    fDialog->ShowItem(kGridCheck, fCheckEnabled);
    fDialog->SetItemChecked(kGridCheck, fChecked);
}

// A hinge that isn't found in the catalogue leaves the fields as they are; emptying them is left
// to Clear.
void BaenderDetailView::Show(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    if (!fDialog)
        return;
    Baender hinges;
    if (!hinges.FindByIdSupplier(id, orderNumber, supplier))
        return;
    fDialog->SetItemText(kSupplierItem, LayoutManagerDialog::MakeDialogText(hinges.GetSupplier()));
    fDialog->SetItemText(kOrderNumberItem, LayoutManagerDialog::MakeDialogText(hinges.GetOrderNumber()));
    fDialog->SetItemText(kDescriptionItem, LayoutManagerDialog::MakeDialogText(hinges.GetDescription()));
    fDialog->SetItemText(kAngleItem, RealToText(hinges.GetDouble(kOpeningAngleColumn)));
    fDialog->SetItemText(kDistanceUnitItem, fDialog->FormatDimension(hinges.GetDouble(Baender::kDistanceUnit)));
    ShowCountPositionsAndCheck();
}

// Empties the catalogue fields but writes count, positions and check again from the members, so
// these survive a cleared selection.
void BaenderDetailView::Clear()
{
    if (!fDialog)
        return;
    for (int16_t item : {kSupplierItem, kOrderNumberItem, kDescriptionItem, kDistanceUnitItem, kAngleItem})
        fDialog->ClearItemText(item);
    ShowCountPositionsAndCheck();
}

// The field wins over fPositions while there is a dialog, and is converted back from the display
// form to the stored one.
TXString BaenderDetailView::GetPositionsText(int32_t /*item*/)
{
    return fDialog ? PositionsFromDisplay(fDialog->GetItemText(kPositionsItem)) : fPositions;
}

// The count is a default that SetCountAndCheck overrides for a stored hinge; without a node it is
// 2.
void BaenderDetailView::SetNode(FrontNode* node, CabinetUnit* unit)
{
    fNode = node;
    fCount = node ? node->GetDefaultHingeCount(unit) : 2;
}

// Uses fCount, so the count has to be set before. A null record is allowed; if no positions
// result, the two end distances are used, at first "100 -100". A record that is set also keeps
// ReadPreferences from changing the positions.
void BaenderDetailView::SetRecord(FittingRecord* record)
{
    fRecord = record;
    fPositions = DefaultPositionsForDisplay(record, fCount);
    if (fPositions.IsEmpty())
        fPositions = fStartText + " " + fEndText;
}

void BaenderDetailView::SetCountAndCheck(int32_t count, bool checked)
{
    fCount = count;
    fChecked = checked;
}

// Switching off clears the check too, so a hidden box can't store a set flag. Call it after
// SetCountAndCheck.
void BaenderDetailView::SetCheckEnabled(bool enabled)
{
    fCheckEnabled = enabled;
    if (!enabled)
        fChecked = false;
}

// A changed count is not handled here: the pane calls RebuildPositions for it.
void BaenderDetailView::HandleEvent(int32_t item)
{
    if (item == kPositionsItem)
        OnPositionsEdited(false);
    else if (item == kGridCheck)
        ToggleCheck();
}

// Replaces the positions by the two end distances with a 0 for each hinge between them: a count of
// 4 gives "100 0 0 -100". Positions typed before are lost. Text that is no number counts as 0, and
// the upper limit bounds the length of the result.
void BaenderDetailView::RebuildPositions()
{
    if (!fDialog)
        return;
    const int32_t n = std::clamp(std::atoi(fDialog->GetItemText(kCountItem).bytes().c_str()), 0, 999);
    TXString text = fStartText;
    for (int32_t i = 2; i < n; ++i)
        text += " 0";
    text += " " + fEndText;
    fPositions = text;
    fCount = n;
    fDialog->SetItemText(kPositionsItem, PositionsToDisplay(fPositions));
}

// Sets the count field from the typed entries when the text has changed, or in any case with
// force. Counting works on a copy because the filter may drop entries from the text it is given,
// while fPositions has to keep what was typed.
void BaenderDetailView::OnPositionsEdited(bool force)
{
    if (!fDialog)
        return;
    const TXString typed = PositionsFromDisplay(fDialog->GetItemText(kPositionsItem));
    if (force || typed != fPositions) {
        TXString counted = typed;
        fDialog->SetItemText(kCountItem, CountText(FilterPositionsByLength(counted, kCountingLength)));
    }
    // Read back from the field in both cases, so a count that was left alone above is taken over
    // as it stands there.
    fCount = std::atoi(fDialog->GetItemText(kCountItem).bytes().c_str());
    fPositions = typed;
}

// Fills count, positions and check for the hinge as well as for its plate. Kind 9 is the plate,
// which alone gets F1 set.
void BaenderDetailView::StoreInRecord(FittingRecord* record, int16_t kind)
{
    if (!record)
        return;
    if (kind == 9)
        record->SetF1(1);
    record->SetT32Flag(fChecked);
    if (fDialog) {
        record->SetQuantity(int16_t(std::atoi(fDialog->GetItemText(kCountItem).bytes().c_str())));
        record->SetPositionsText(PositionsFromDisplay(fDialog->GetItemText(kPositionsItem)));
    } else {
        record->SetQuantity(int16_t(fCount));
        record->SetPositionsText(fPositions);
    }
}

// Returns true after an alert when an end hinge sits too close to its edge. The least distance is
// half the larger of the two values: 35 and 60 give 30. On a face-mounted door with an upper board
// of 19 and a gap of 3 the top needs 30 + 19 - 3 = 46, so a last entry of -40 is refused.
bool BaenderDetailView::CheckEdgeDistances(double columnFive, double columnTen)
{
    double top = std::max(columnFive / 2, columnTen / 2), bottom = top;
    // A face-mounted door reaches over the boards above and below: its edges lie that much further out.
    if (fNode && fNode->Door().GetTypeCode() == kFaceMountedType) {
        top += fNode->GetUpperBoardDimension() - fNode->Door().GetGap(2);
        bottom += fNode->GetLowerBoardDimension() - fNode->Door().GetGap(3);
    }
    double first = 0, last = 0;
    if (fDialog) {
        // The entries as typed: a feet-and-inch length holds blanks, so ';' separates them there.
        const std::string s = fDialog->GetItemText(kPositionsItem).bytes();
        const char separator = DocumentIsFeetAndInch() ? ';' : ' ';
        // With a single entry neither search finds a separator, and the whole text then serves as
        // first and as last position.
        const size_t firstEnd = s.find(separator), lastStart = s.rfind(separator);
        Host().Units().DimensionTextToLength(TXString(s.substr(0, firstEnd).c_str()), first);
        Host().Units().DimensionTextToLength(
            TXString(lastStart == std::string::npos ? s.c_str() : s.substr(lastStart + 1).c_str()), last);
    } else {
        // The member holds millimetres separated by blanks whatever the document's units are, so
        // it is converted instead of parsed as typed text.
        const std::string s = fPositions.bytes();
        const size_t firstEnd = s.find(' '), lastStart = s.rfind(' ');
        first = MillimetreTextToDocumentUnits(TXString(s.substr(0, firstEnd).c_str()));
        last = MillimetreTextToDocumentUnits(
            TXString(lastStart == std::string::npos ? s.c_str() : s.substr(lastStart + 1).c_str()));
    }
    // Puts the least distance into the message and returns true, so that the checks below can
    // return its result directly.
    auto alert = [&](int16_t message, double least) {
        TXString formatted = GetControlString(message);
        const TXString value = fDialog ? fDialog->FormatDimension(least) : RealToText(least);
        formatted.Replace("%s", value.view());
        AlertCritical(formatted, TXString());
        return true;
    };
    // The last entry counts back from the top, so its size is compared without the sign. The top
    // is checked first, and one alert at most appears per call.
    if (top > std::fabs(last))
        return alert(kTopEdgeAlert, top);
    if (bottom > first)
        return alert(kBottomEdgeAlert, bottom);
    return false;
}

// A stored hinge keeps its own positions; the saved end distances are applied just when no record
// is set.
void BaenderDetailView::ReadPreferences(DialogPreferencesReader& reader)
{
    fStartText = reader.GetText(kStartKey, "100");
    fEndText = reader.GetText(kEndKey, "-100");
    if (!fRecord)
        ApplyEndDistances();
}

// Saves the two outer entries and not those between: "100 0 0 -100" gives start 100 and end -100.
// A single entry is saved as both.
void BaenderDetailView::WritePreferences(DialogPreferencesWriter& writer)
{
    const std::string s = GetPositionsText(kPositionsItem).bytes();
    const size_t first = s.find(' ');
    const size_t last = s.rfind(' ');
    writer.SetText(kStartKey, TXString(s.substr(0, first).c_str()));
    writer.SetText(kEndKey, TXString(last == std::string::npos ? s.c_str() : s.substr(last + 1).c_str()));
}

// Exchanges the outer entries and keeps the middle. With 80 and -90 saved, "100 0 0 -100" keeps "
// 0 0" and becomes "80 0 0 -90"; with two entries the middle is empty. A single entry is replaced
// by both ends, and empty positions stay empty.
void BaenderDetailView::ApplyEndDistances()
{
    if (fPositions.IsEmpty())
        return;
    const std::string s = fPositions.bytes();
    const size_t first = s.find(' ');
    const size_t last = s.rfind(' ');
    if (first == std::string::npos) {
        fPositions = fStartText + " " + fEndText;
        return;
    }
    fPositions = fStartText + TXString(s.substr(first, last - first).c_str()) + " " + fEndText;
}

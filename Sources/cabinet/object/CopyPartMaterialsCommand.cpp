/*
 * Copies the material of one part kind inside the single selected cabinet by way of the copy
 * dialog. RunCopyPartMaterials narrows its input step by step, from selection to unit, kind and
 * material, and returns false at the first one that doesn't hold. The small chooser dialog and the
 * label lookup both walk MatChangeDlg::kRows, so labels, popup positions and part kinds stay tied
 * to one table.
 */
#include "cabinet/object/CopyPartMaterialsCommand.h"

#include <string>
#include <vector>

#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/LWKMPIOStateListener.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/LayoutManagerDialog.h"
#include "materials/DocumentPreparation.h"
#include "materials/MatChangeDlg.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"

namespace {

constexpr int16_t kTitleCopyMaterials = 20229;
constexpr int16_t kCtlCopyFrom = 23448;

// The source part kind, one of the copy dialog's rows in their order.
class CopyMaterialsSourceDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kLabel = 10, kKindPopup = 11 };

    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& l = Host().LayoutDialogs();
        fDialogId = l.CreateLayout(GetDialogTitleString(kTitleCopyMaterials), false, GetDialogControlString(kCtlOK),
                                   GetDialogControlString(kCtlCancel));
        l.CreateStaticText(fDialogId, kLabel, GetDialogControlString(kCtlCopyFrom), 18);
        l.SetFirstLayoutItem(fDialogId, kLabel);
        l.CreatePullDownMenu(fDialogId, kKindPopup, 30);
        l.SetRightItem(fDialogId, kLabel, kKindPopup, 0, 0);
        return fDialogId;
    }
    // Every row is appended in table order because OnOK uses the popup position as the index into
    // kRows; sorting or skipping entries here would return another part's kind.
    void LoadValues() override
    {
        TXStringArray labels;
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows)
            labels.Append(GetControlString(int16_t(row.label)));
        FillChoicesConverted(kKindPopup, labels, 0);
    }
    void OnOK() override
    {
        const int16_t index = GetSelectedChoiceIndex(kKindPopup);
        // The third entry (index 2) yields kRows[2].partKind; no selection or an index past the
        // table yields -1.
        fKind = index >= 0 && index < MatChangeDlg::kRowCount ? MatChangeDlg::kRows[index].partKind : -1;
    }
    int16_t GetKind() const { return fKind; }

private:
    int16_t fKind = -1;
};

}  // namespace

int16_t CopyMaterialsKindOfLabel(const char* label)
{
    if (!label)
        return -1;
    // Compares with the resource text of each row, ignoring case; the first matching row wins.
    for (const MatChangeDlg::Row& row : MatChangeDlg::kRows)
        if (GetControlString(int16_t(row.label)).EqualNoCase(label))
            return row.partKind;
    return -1;
}

bool RunCopyPartMaterials(int16_t sourceKind)
{
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    // The count is tested first, so a selection of none or several objects returns before the
    // document is prepared.
    if (selected.size() != 1 || !PrepareDocument())
        return false;
    KMUIDriver driver(selected.front());
    if (!driver.IsUnit())
        return false;
    // Any negative kind opens the chooser, not just the default -1.
    if (sourceKind < 0) {
        CopyMaterialsSourceDialog chooser;
        if (!chooser.Run())
            return false;
        sourceKind = chooser.GetKind();
    }
    // Checks the kind whether it came from the caller or the chooser, whose result may still be
    // -1.
    if (!MatChangeDlg::FindRow(sourceKind))
        return false;
    CabinetUnit& unit = driver.GetUnit();
    MaterialTemplate* source = unit.GetPartMaterial(sourceKind);
    if (!source)
        return false;
    MatChangeDlg dialog(&Host(), unit, *source);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Named so that it lives until the function returns and spans both the rebuild and the reset;
    // an unnamed temporary would end before either.
    const CabinetChangeBatch batch;
    driver.RebuildObject();
    Host().Document().ResetObject(selected.front());
    return true;
}

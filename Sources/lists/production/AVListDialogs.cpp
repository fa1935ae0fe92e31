/*
 * Runs the settings dialogs of the production lists on one implementation steered by a
 * ListDialogForm. Each dialog class only hands its static form to AVListDialog; an item number of
 * 0 means the dialog has no such item, and layout, settings file and events branch on that.
 * CreateLayout builds the items, LoadValues reads the file and fills them, and AfterSetup sets
 * their enabling. DispatchEvent reacts to the template button and the sort popups. OnOK takes the
 * items back into the fields and writes the file, after which GetListSettings hands on what was
 * chosen.
 */
#include "lists/production/AVListDialogs.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kLabelWidth = 19;
constexpr int16_t kNameWidth = 26;
// The unit group, supplier and template popups are later stretched to the common right edge; the
// sort popups are not resized and keep this width.
constexpr int16_t kPopupWidth = 23;

// Indexed by sort position, for reading as well as writing. With a changed name, a sort choice
// stored earlier is no longer found.
const char* const kSortKeyNames[] = {"ListSort1", "ListSort2", "ListSort3"};

// Item numbers leave a gap before each popup and before the template button, because the label
// takes the number just below: 12 labels popup 13, 18 labels button 19, 23 labels sort popup 24.
ListDialogForm BoardsLikeForm(int16_t title, const char* file, const char* prefix, const char* config, int supplierKind)
{
    ListDialogForm form;
    form.title = title;
    form.settingsFile = file;
    form.prefix = prefix;
    form.templateConfig = config;
    form.supplierKind = supplierKind;
    form.sortKeys = 3;
    form.unitGroupPopup = 13;
    form.supplierPopup = 15;
    form.templatePopup = 17;
    form.othersButton = 19;
    form.worksheetGroup = 20;
    form.overwriteBox = 21;
    form.showBox = 22;
    form.sortPopups[0] = 24;
    form.sortPopups[1] = 26;
    form.sortPopups[2] = 28;
    form.perUnitBox = 29;
    return form;
}

// Has no supplier popup, so every item from the template popup on is numbered two lower than in
// BoardsLikeForm: template 15 instead of 17, last box 27 instead of 29. The supplier kind stays
// unset, as it is read only for a supplier popup.
ListDialogForm CuttingListForm()
{
    ListDialogForm form;
    form.title = kTitleCuttingList;
    form.settingsFile = "dP_CuttingList.txt";
    form.prefix = "LWST-";
    form.templateConfig = "MOTemplatesSTConfig.txt";
    form.sortKeys = 3;
    form.unitGroupPopup = 13;
    form.templatePopup = 15;
    form.othersButton = 17;
    form.worksheetGroup = 18;
    form.overwriteBox = 19;
    form.showBox = 20;
    form.sortPopups[0] = 22;
    form.sortPopups[1] = 24;
    form.sortPopups[2] = 26;
    form.perUnitBox = 27;
    return form;
}

ListDialogForm FittingsListForm()
{
    ListDialogForm form = BoardsLikeForm(kTitleFittingsList, "dP_FunctionalHardwareList.txt", "LWBS-",
                                         "MOTemplatesBSConfig.txt", AVDialog::kSuppliersFittings);
    form.sortKeys = 2;
    // The left edge alignment in CreateLayout walks all three sort popups whatever the number of
    // keys. Left at 28, it would align an item that is not created.
    form.sortPopups[2] = 0;
    // Number 27 is free here, since the label of the dropped third sort popup would have used it.
    form.perUnitBox = 27;
    return form;
}

// The per-unit box stays 0, and that is how CreateLayout and LoadValues recognise the unit list
// and move the collecting of units to set-up.
ListDialogForm UnitListForm()
{
    ListDialogForm form;
    form.title = kTitleUnitList;
    form.settingsFile = "dP_UnitList.txt";
    form.prefix = "LWMO-";
    form.templateConfig = "MOTemplatesMOConfig.txt";
    form.templatePopup = 13;
    form.othersButton = 15;
    form.worksheetGroup = 16;
    form.overwriteBox = 17;
    form.showBox = 18;
    return form;
}

// With no template popup, AfterSetup leaves the OK button alone. With no worksheet group, the
// overwrite box stands directly below the unit group row.
ListDialogForm MaterialsRequiredForm()
{
    ListDialogForm form;
    form.title = kTitleMaterialsRequired;
    form.settingsFile = "dP_MaterialsRequiredList.txt";
    form.unitGroupPopup = 13;
    form.overwriteBox = 14;
    form.perUnitBox = 16;
    return form;
}

}  // namespace

// The forms are filled during static initialisation of this file, so a dialog must not be
// constructed by a static object elsewhere, which could run before them.
const ListDialogForm AVStuecklisteDialog::kForm = CuttingListForm();
const ListDialogForm AVTraegermateriallisteDialog::kForm =
    BoardsLikeForm(kTitleBoardsList, "dP_BoardsList.txt", "LWTR-", "MOTemplatesTRConfig.txt", AVDialog::kSuppliersBoards);
const ListDialogForm AVBelaglisteDialog::kForm = BoardsLikeForm(
    kTitleCoveringsList, "dP_CoveringsList.txt", "LWBE-", "MOTemplatesBEConfig.txt", AVDialog::kSuppliersCoverings);
const ListDialogForm AVBeschlaglisteDialog::kForm = FittingsListForm();
const ListDialogForm AVKantenlisteEinzelnDialog::kForm = BoardsLikeForm(
    kTitleEdgeSingleList, "dP_EdgeSingleList.txt", "LWKE-", "MOTemplatesKEConfig.txt", AVDialog::kSuppliersEdgings);
const ListDialogForm AVKantenlisteLFMDialog::kForm = BoardsLikeForm(
    kTitleEdgeTotalList, "dP_EdgeTotalList.txt", "LWKL-", "MOTemplatesKLConfig.txt", AVDialog::kSuppliersEdgings);
const ListDialogForm AVMoebellisteDialog::kForm = UnitListForm();
const ListDialogForm AVMaterialbedarfDialog::kForm = MaterialsRequiredForm();

AVStuecklisteDialog::AVStuecklisteDialog() : AVListDialog(kForm) {}
AVTraegermateriallisteDialog::AVTraegermateriallisteDialog() : AVListDialog(kForm) {}
AVBelaglisteDialog::AVBelaglisteDialog() : AVListDialog(kForm) {}
AVBeschlaglisteDialog::AVBeschlaglisteDialog() : AVListDialog(kForm) {}
AVKantenlisteEinzelnDialog::AVKantenlisteEinzelnDialog() : AVListDialog(kForm) {}
AVKantenlisteLFMDialog::AVKantenlisteLFMDialog() : AVListDialog(kForm) {}
AVMoebellisteDialog::AVMoebellisteDialog() : AVListDialog(kForm) {}
AVMaterialbedarfDialog::AVMaterialbedarfDialog() : AVListDialog(kForm) {}

// ---------------------------------------------------------------------------------------------------
// Layout

int32_t AVListDialog::CreateLayout()
{
    // The unit list collects its units at set-up, after its templates are listed.
    const bool unitList = fForm.perUnitBox == 0;
    // HasPerUnitBox reads the unit count, so the units must be known before the box is considered
    // further down.
    if (!unitList)
        CollectUnits();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateLayout(GetDialogTitleString(fForm.title), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    fDialogId = dialog;
    CreateNameRow(dialog, kCtlListName, kLabelWidth, kNameWidth);

    // Holds the item the next row hangs below. Rows are chained through their labels, so this
    // moves on to each new label.
    int16_t above = kNameLabel;
    // `second` is the popup or button and second - 1 its label: row(13, ...) creates label 12 and
    // popup 13 to its right, and the next row goes below 12. The calls below must therefore stay
    // in display order.
    auto row = [&](int16_t second, const TXString& label, bool button) {
        layouts.CreateStaticText(dialog, second - 1, label, kLabelWidth);
        layouts.SetBelowItem(dialog, above, second - 1, 0, 0);
        if (button)
            layouts.CreatePushButton(dialog, second, LabelText(kCtlListOthers));
        else
            layouts.CreatePullDownMenu(dialog, second, kPopupWidth);
        layouts.SetRightItem(dialog, second - 1, second, 0, 0);
        above = second - 1;
    };
    if (fForm.unitGroupPopup)
        row(fForm.unitGroupPopup, LabelText(kCtlListUnitGroup), false);
    if (fForm.supplierPopup)
        row(fForm.supplierPopup, LabelText(kCtlListSupplier), false);
    if (fForm.templatePopup)
        row(fForm.templatePopup, LabelText(kCtlListTemplate), false);
    // The empty label keeps the button in the column of the popups.
    if (fForm.othersButton)
        row(fForm.othersButton, TXString(), true);

    if (fForm.worksheetGroup) {
        AddWorksheetGroup(dialog, above);
        // The per-unit box goes below the whole group, not below the last label inside it.
        above = fForm.worksheetGroup;
    } else {
        layouts.CreateCheckBox(dialog, fForm.overwriteBox, LabelText(kCtlOverwriteWorksheets));
        layouts.SetBelowItem(dialog, above, fForm.overwriteBox, 0, 0);
        above = fForm.overwriteBox;
    }
    // With a single cabinet the box is not created at all, so every later access to the item
    // repeats this test.
    if (fForm.perUnitBox && HasPerUnitBox()) {
        layouts.CreateCheckBox(dialog, fForm.perUnitBox, LabelText(kCtlOneListPerCabinet));
        layouts.SetBelowItem(dialog, above, fForm.perUnitBox, 0, 0);
    }

    // The sort labels have an alignment group of their own; sharing one with the fields would pull
    // them to the fields' right edge.
    if (fForm.worksheetGroup)
        for (int i = 0; i < SortCount(); ++i)
            layouts.AlignItemEdge(dialog, fForm.sortPopups[i] - 1, kAlignRightEdge, kAlignSortLabels, kAlignByShift);
    // The name field moves to the common right edge; the popups, the button and the group stretch. A form
    // without a worksheet group lines its fields up as well.
    layouts.AlignItemEdge(dialog, kNameField, kAlignRightEdge, kAlignRightEdges, kAlignByShift);
    // Forms list only the items they have, so zeros are skipped here and in the next loop.
    for (int16_t item : {fForm.unitGroupPopup, fForm.supplierPopup, fForm.templatePopup, fForm.othersButton,
                         fForm.worksheetGroup})
        if (item)
            layouts.AlignItemEdge(dialog, item, kAlignRightEdge, kAlignRightEdges, kAlignByResize);
    // Brings fields inside and outside the worksheet group to one left edge, although their labels
    // differ in width.
    for (int16_t item : {int16_t(kNameField), fForm.unitGroupPopup, fForm.supplierPopup, fForm.templatePopup,
                         fForm.othersButton, fForm.sortPopups[0], fForm.sortPopups[1], fForm.sortPopups[2]})
        if (item)
            layouts.AlignItemEdge(dialog, item, kAlignLeftEdge, kAlignLeftEdges, kAlignByShift);
    return dialog;
}

// Only the overwrite box is attached to the group itself; the other items follow through the chain
// below it. A form with a worksheet group must therefore also have a show box, as the first sort
// label hangs on that.
void AVListDialog::AddWorksheetGroup(int32_t dialog, int16_t above)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateGroupBox(dialog, fForm.worksheetGroup, LabelText(kCtlWorksheetGroup), true);
    layouts.SetBelowItem(dialog, above, fForm.worksheetGroup, 0, 0);
    layouts.CreateCheckBox(dialog, fForm.overwriteBox, LabelText(kCtlOverwriteWorksheets));
    layouts.SetFirstGroupItem(dialog, fForm.worksheetGroup, fForm.overwriteBox);
    layouts.CreateCheckBox(dialog, fForm.showBox, LabelText(kCtlShowWorksheets));
    layouts.SetBelowItem(dialog, fForm.overwriteBox, fForm.showBox, 0, 0);
    // In the boards form, label 23 goes below box 22, label 25 below 23 and label 27 below 25,
    // each with its popup on the right.
    int16_t previous = fForm.showBox;
    for (int i = 0; i < SortCount(); ++i) {
        const int16_t popup = fForm.sortPopups[i];
        layouts.CreateStaticText(dialog, popup - 1, LabelText(i == 0 ? kCtlSortBy : kCtlAndBy), kLayoutDefaultWidth);
        layouts.SetBelowItem(dialog, previous, popup - 1, 0, 0);
        layouts.CreatePullDownMenu(dialog, popup, kPopupWidth);
        layouts.SetRightItem(dialog, popup - 1, popup, 0, 0);
        previous = popup - 1;
    }
}

// ---------------------------------------------------------------------------------------------------
// Settings file

void AVListDialog::LoadSettingsFile()
{
    // The fallbacks passed here are the defaults of a first use: empty texts, both worksheet
    // switches on, no separate list per cabinet.
    DialogPreferencesReader reader(fForm.settingsFile);
    fListName = reader.GetText("ListName", TXString());
    if (fForm.unitGroupPopup)
        fUnitGroup = reader.GetText("ListUnitGroup", TXString());
    if (fForm.supplierPopup)
        fSupplier = reader.GetText("ListSupplier", TXString());
    if (fForm.templatePopup)
        fTemplate = reader.GetText("ListTemplate", TXString());
    fOverwrite = reader.GetBool("OverwriteWorksheets", true);
    if (fForm.showBox)
        fShow = reader.GetBool("ShowWorksheets", true);
    // Pointers let the loop fill the three separate fields; their order must match kSortKeyNames.
    TXString* sorts[] = {&fSort1, &fSort2, &fSort3};
    for (int i = 0; i < SortCount(); ++i)
        *sorts[i] = reader.GetText(kSortKeyNames[i], TXString());
    // Relies on the units CreateLayout collected. With one cabinet the value is false whatever the
    // file holds, so no setting applies that the dialog cannot show.
    fPerUnit = fForm.perUnitBox && HasPerUnitBox() && reader.GetBool("PerUnitList", false);
}

// Copies the items into the fields. Items the form lacks are not asked for, and their fields keep
// their values.
void AVListDialog::TakeItems()
{
    fListName = GetFieldText(kNameField);
    if (fForm.unitGroupPopup)
        fUnitGroup = ChosenEntry(fForm.unitGroupPopup, fUnitGroupChoices);
    if (fForm.supplierPopup)
        fSupplier = ChosenEntry(fForm.supplierPopup, fSupplierChoices);
    if (fForm.templatePopup)
        fTemplate = ChosenEntry(fForm.templatePopup, fTemplateChoices);
    fOverwrite = IsItemChecked(fForm.overwriteBox);
    if (fForm.showBox)
        fShow = IsItemChecked(fForm.showBox);
    TXString* sorts[] = {&fSort1, &fSort2, &fSort3};
    // Each popup is read against its own list, because the sort lists differ and the same position
    // can stand for another key.
    const TXStringArray* lists[] = {&fSortChoices1, &fSortChoices2, &fSortChoices3};
    for (int i = 0; i < SortCount(); ++i)
        *sorts[i] = ChosenEntry(fForm.sortPopups[i], *lists[i]);
    // The box is asked only if CreateLayout created it; otherwise the field becomes false.
    fPerUnit = fForm.perUnitBox && HasPerUnitBox() && IsItemChecked(fForm.perUnitBox);
}

void AVListDialog::SaveSettingsFile()
{
    // Has to come first: without it the writer would store the values from before the user's
    // changes.
    TakeItems();
    DialogPreferencesWriter writer(fForm.settingsFile, false);
    writer.SetText("ListName", fListName);
    if (fForm.unitGroupPopup)
        writer.SetText("ListUnitGroup", fUnitGroup);
    if (fForm.supplierPopup)
        writer.SetText("ListSupplier", fSupplier);
    if (fForm.templatePopup)
        writer.SetText("ListTemplate", fTemplate);
    writer.SetBool("OverwriteWorksheets", fOverwrite);
    if (fForm.showBox)
        writer.SetBool("ShowWorksheets", fShow);
    const TXString* sorts[] = {&fSort1, &fSort2, &fSort3};
    for (int i = 0; i < SortCount(); ++i)
        writer.SetText(kSortKeyNames[i], *sorts[i]);
    // Written even if the box was not created; TakeItems has then set the field to false.
    if (fForm.perUnitBox)
        writer.SetBool("PerUnitList", fPerUnit);
}

// Copies only what the form offers, so the caller's presets survive for the rest: the unit list
// leaves unitGroup, supplier, perUnit and the sort texts untouched.
void AVListDialog::GetListSettings(ListSettings& settings) const
{
    settings.name = fListName;
    if (fForm.unitGroupPopup)
        settings.unitGroup = fUnitGroup;
    if (fForm.supplierPopup)
        settings.supplier = fSupplier;
    if (fForm.templatePopup)
        settings.templateName = fTemplate;
    settings.overwrite = fOverwrite;
    if (fForm.showBox)
        settings.show = fShow;
    if (fForm.perUnitBox)
        settings.perUnit = fPerUnit;
    TXString* sorts[] = {&settings.sort1, &settings.sort2, &settings.sort3};
    const TXString* values[] = {&fSort1, &fSort2, &fSort3};
    for (int i = 0; i < SortCount(); ++i)
        *sorts[i] = *values[i];
}

// ---------------------------------------------------------------------------------------------------
// Events

void AVListDialog::LoadValues()
{
    // The stored values must be in the fields before the popups are filled, as they determine the
    // selected positions.
    LoadSettingsFile();
    // The unit group and supplier lists are appended to, not replaced, so a second run on the same
    // dialog object would repeat their entries.
    if (fForm.unitGroupPopup)
        ListUnitGroups();
    if (fForm.supplierPopup)
        ListSuppliers(fForm.supplierKind);
    if (fForm.templatePopup)
        ListTemplateWorksheets(fForm.prefix);
    // Covers the form CreateLayout skipped. It must happen before FirstUnitName is asked for the
    // proposed name.
    if (fForm.perUnitBox == 0)
        CollectUnits();
    if (fForm.sortKeys == 3)
        BuildSortChoices();
    else if (fForm.sortKeys == 2)
        BuildSortChoicesShort();

    // The stored list name is not shown: the first unit's name is proposed.
    SetFieldText(kNameField, FirstUnitName());
    SetItemChecked(fForm.overwriteBox, fOverwrite);
    if (fForm.showBox)
        SetItemChecked(fForm.showBox, fShow);
    // The same test as in CreateLayout, so the check mark is set only on an existing item.
    if (fForm.perUnitBox && HasPerUnitBox())
        SetItemChecked(fForm.perUnitBox, fPerUnit);

    // A stored entry that is no longer in its list gives position 0, just like a match on the
    // first entry. A template since removed from the document thus selects the first one listed.
    if (fForm.unitGroupPopup)
        FillPopup(fForm.unitGroupPopup, fUnitGroupChoices, IndexOfUnitGroup());
    if (fForm.templatePopup)
        FillPopup(fForm.templatePopup, fTemplateChoices, IndexOfTemplate());
    if (fForm.supplierPopup)
        FillPopup(fForm.supplierPopup, fSupplierChoices, IndexOfSupplier());
    const TXString* sorts[] = {&fSort1, &fSort2, &fSort3};
    const TXStringArray* lists[] = {&fSortChoices1, &fSortChoices2, &fSortChoices3};
    // All sort popups are filled before AfterSetup runs, because the enabling depends on their
    // selections.
    for (int i = 0; i < SortCount(); ++i)
        FillPopup(fForm.sortPopups[i], *lists[i], IndexOfChoice(*lists[i], *sorts[i]));
}

// Sets the first enabling state, which DispatchEvent later keeps current. Labels are passed along
// with their popups as popup - 1, so that both change together.
void AVListDialog::AfterSetup()
{
    if (fForm.sortKeys == 3)
        UpdateSortItems(fForm.sortPopups[0], fForm.sortPopups[1] - 1, fForm.sortPopups[1], fForm.sortPopups[2] - 1,
                        fForm.sortPopups[2]);
    else if (fForm.sortKeys == 2)
        UpdateSortItemsShort(fForm.sortPopups[0], fForm.sortPopups[1] - 1, fForm.sortPopups[1]);
    // The rule that OK needs a template applies only to forms that offer one; the materials list
    // has none and must stay confirmable.
    if (fForm.templatePopup)
        UpdateOkButton();
}

// Fields and file are brought up to date together, so a following GetListSettings returns the same
// choices that were stored.
void AVListDialog::OnOK() { SaveSettingsFile(); }

// Only popups count; an event from a sort label gives false.
bool AVListDialog::IsSortPopup(int32_t item) const
{
    for (int i = 0; i < SortCount(); ++i)
        if (item == fForm.sortPopups[i])
            return true;
    return false;
}

void AVListDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class receives the item by reference and may change it, so the number is kept for
    // the tests below.
    const int32_t event = item;
    AVDialog::DispatchEvent(context, item, data);
    // The test for nonzero keeps an event numbered 0 from matching a form without the button.
    if (fForm.othersButton && event == fForm.othersButton) {
        ChooseTemplate(fForm.templatePopup, fForm.prefix, fForm.templateConfig);
    } else if (IsSortPopup(event)) {
        // The enabling follows the selections as they were before the lists are rebuilt.
        if (fForm.sortKeys == 3) {
            UpdateSortItems(fForm.sortPopups[0], fForm.sortPopups[1] - 1, fForm.sortPopups[1],
                            fForm.sortPopups[2] - 1, fForm.sortPopups[2]);
            OnSortChanged(fForm.sortPopups[0], fForm.sortPopups[1], fForm.sortPopups[2]);
        } else {
            // Reached only with two sort keys, since a form without any has no sort popup to
            // match.
            UpdateSortItemsShort(fForm.sortPopups[0], fForm.sortPopups[1] - 1, fForm.sortPopups[1]);
            OnSortChangedShort(fForm.sortPopups[0], fForm.sortPopups[1]);
        }
    }
}

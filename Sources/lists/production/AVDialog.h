#pragma once
// The base of the production lists' settings dialogs: the values the lists share (name, unit group,
// supplier, template, three sort keys, three worksheet switches), the choice lists of their popups, the
// sort popups kept free of repeated keys, the template chooser behind "Others..." and the rule that OK
// needs a template. Each list dialog builds its own layout and settings file on it.
//
// Texts reach the items converted for the dialog; what is stored and handed on is always the entry of
// the choice list as it was chosen, never the text an item shows.

#include <cstdint>
#include <functional>

#include "core/text/LWTXStringArray.h"
#include "dialogs/LayoutManagerDialog.h"
#include "model/partlists/TeileListe.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class AVDialog : public LayoutManagerDialog {
public:
    // Material kinds of the supplier choices.
    enum : int { kSuppliersBoards = 0, kSuppliersEdgings = 1, kSuppliersCoverings = 2, kSuppliersFittings = 3 };

    AVDialog() = default;
    ~AVDialog() override = default;

    // The position of the last entry equal to the text (ignoring case); 0 when none is.
    static int16_t IndexOfChoice(const TXStringArray& choices, const TXString& text);
    int16_t IndexOfUnitGroup() const { return IndexOfChoice(fUnitGroupChoices, fUnitGroup); }
    int16_t IndexOfSupplier() const { return IndexOfChoice(fSupplierChoices, fSupplier); }
    int16_t IndexOfTemplate() const { return IndexOfChoice(fTemplateChoices, fTemplate); }

    // "All Unit parts", "-", then the virtual unit groups in folder order (appended).
    void ListUnitGroups();
    // "All", "-", then each supplier of the kind's catalogue tables once (appended).
    void ListSuppliers(int kind);
    // The document's worksheets whose name holds the prefix anywhere, ignoring case (replaces the list).
    void ListTemplateWorksheets(const TXString& prefix) { RefillTemplateChoices(prefix, fTemplateChoices); }
    static void RefillTemplateChoices(const TXString& prefix, TXStringArray& choices);
    // The cost centre sets of the data folder, appended in folder order.
    static void ListCostCenters(TXStringArray& names);

    // "Others...": a template from the library browser, then the template popup refilled.
    void ChooseTemplate(int16_t templatePopup, const TXString& prefix, const TXString& configFile);
    // The chosen worksheet (imported into the document), or an empty text.
    static TXString BrowseTemplateLibrary(const TXString& configFile);
    // The library browser lives above the lists: the shell installs it (none: nothing is chosen).
    using TemplateLibraryBrowser = std::function<TXString(const TXString& configFile)>;
    static void SetTemplateLibraryBrowser(TemplateLibraryBrowser browser);

    // The sort choice lists: six keys in three lists, or "None", "Item No." and "Supplier" in two.
    void BuildSortChoices();
    void BuildSortChoicesShort();
    static bool IsSortKeyFree(const TXString& key, const TXString& taken1, const TXString& taken2);
    void OnSortChanged(int16_t popup1, int16_t popup2, int16_t popup3);
    void OnSortChangedShort(int16_t popup1, int16_t popup2);
    void UpdateSortItems(int16_t popup1, int16_t label2, int16_t popup2, int16_t label3, int16_t popup3);
    void UpdateSortItemsShort(int16_t popup1, int16_t label2, int16_t popup2);
    // OK only while there is a template to choose.
    void UpdateOkButton();

    // One entry per distinct unit of the drawing (equal units merged).
    void CollectUnits();
    const TeileListe& GetUnits() const { return fUnits; }
    // The check box "One list for each cabinet" exists only for more than one distinct unit.
    // A list per cabinet is offered for more than one cabinet, equal ones too.
    bool HasPerUnitBox() const { return fUnitObjects > 1; }

    const TXStringArray& GetUnitGroupChoices() const { return fUnitGroupChoices; }
    const TXStringArray& GetSupplierChoices() const { return fSupplierChoices; }
    const TXStringArray& GetTemplateChoices() const { return fTemplateChoices; }
    const TXStringArray& GetSortChoices(int list) const;

protected:
    // The first row of every list dialog: the name label (item 10) and its edit field (item 11) to its right.
    static void CreateNameRow(int32_t dialog, int16_t labelText, int16_t labelWidth, int16_t fieldWidth);
    // Empties the popup and fills it with the choices shown as dialog texts.
    void FillPopup(int16_t item, const TXStringArray& choices, int16_t select);
    // The choice the popup shows, as stored in its list; empty when nothing is selected.
    TXString ChosenEntry(int16_t item, const TXStringArray& choices);
    // The edit field's text back in the system character set.
    TXString GetFieldText(int16_t item);
    void SetFieldText(int16_t item, const TXString& text);
    // The first unit's name, or an empty text.
    TXString FirstUnitName() const;
    static TXString LabelText(int16_t index);

    TXString fListName;
    TXString fUnitGroup;
    TXString fSupplier;
    TXString fTemplate;
    TXString fSort1;
    TXString fSort2;
    TXString fSort3;
    bool fOverwrite = false;
    bool fShow = false;
    bool fPerUnit = false;
    TXStringArray fUnitGroupChoices;
    LWTXStringArray fSupplierChoices;
    TXStringArray fTemplateChoices;
    TXStringArray fSortChoices1;
    TXStringArray fSortChoices2;
    TXStringArray fSortChoices3;
    TeileListe fUnits;
    int32_t fUnitObjects = 0;  // the units before equal ones were merged
};

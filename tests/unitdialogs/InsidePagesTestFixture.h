/*
 * Supplies the gtest fixtures that open interior pages inside an InsideTestDialog on a unit and
 * play a scripted user against them. The base fixture points the program folder and the template
 * folder at test data, and its Run queues the script under the test template's number before the
 * dialog opens modally. On top of that, one fixture registers the SQL tables for board checks, and
 * another replaces the nested connector dialog with prepared records. Singletons, program folders,
 * the template folder and the table classes are process-wide, so each set-up resets or saves them
 * and each tear-down puts them back.
 */
#pragma once
// What the tests of InsidePagesTest share: their fixtures and helpers.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "UiFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "dialogs/XPTabCtrl.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "ui/DialogTemplate.h"
#include "ui/Canvas.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "materials/CErrorMaterialDialog.h"
#include "materials/MaterialTableRows.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/FittingList.h"
#include "unitdialogs/interior/CBeschlaegeTab.h"
#include "unitdialogs/interior/CBoringTab.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/main/CFaceFrameTab.h"
#include "unitdialogs/interior/ConnectorFaces.h"
#include "unitdialogs/interior/ConnectorPositions.h"
#include "unitdialogs/interior/CStretcherTab.h"
#include "InsideTestDialog.h"

namespace inside_pages_test_shared {

namespace fs = std::filesystem;
using ui::Session;

using namespace insidetest;

// Base of the fixtures here. A derived SetUp or TearDown has to call this one, since the
// singletons and folders are handled only at this level.
class InsidePagesTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        // The template folder in force is kept, because the setting outlives the test and would
        // otherwise still name this test's folder.
        fSavedTemplates = ui::TemplateFolder();
        // The shipped templates are copied next to the test's own, as only one template folder is
        // in force at a time. copy_file throws on a subdirectory or a name already there, so the
        // source folder has to stay flat.
        for (const auto& entry : fs::directory_iterator(SourceDir() / "Resources" / "dialogs"))
            fs::copy_file(entry.path(), fTemplates.path() / entry.path().filename());
        // The tab holds a whole page (760 x 450): a picture below its edge could not be clicked.
        WriteFileBytes(fTemplates.path() / (std::to_string(kTestTemplate) + ".dlg"),
                       "dialog 0 0 790 560 0 \"Case\"\n"
                       "10738 tab tabstop 5 30 780 480 0 0\n"
                       "9042 combo droplist|tabstop 10 5 200 150 0 0\n"
                       "8999 static 0 10 525 500 20 0 0\n"
                       "1 button defpush 610 525 75 22 19954 0 \"OK\"\n"
                       "2 button push 700 525 75 22 19304 0 \"Cancel\"\n");
        // Switched only once the folder is filled, so no dialog can look for a template that is
        // not there yet.
        ui::SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        // Undone in reverse: the template folder first, the base fixture last.
        ui::SetTemplateFolder(fSavedTemplates);
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Runs the dialog on the page the maker builds; true for OK.
    template <class Page>
    bool Run(CabinetUnit& unit, std::function<void(Session&, Page&, InsideTestDialog&)> act)
    {
        // The dialog and the script's captures live on this stack frame. That suffices because
        // DoModal returns only after the dialog has closed.
        InsideTestDialog dialog(&unit);
        dialog.makePages = {[](InsideTestDialog* d) { return new Page(d); }};
        // Queued before DoModal, which blocks until the script ends the dialog. The page is looked
        // up inside the script because InitDialog fills the pages only while the dialog opens; the
        // cast is unchecked, so Page must be the type made above.
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            act(s, *static_cast<Page*>(dialog.pages.front()), dialog);
        });
        return dialog.DoModal() == ui::IDOK;
    }
    TempFolder fTemplates;
    std::string fSavedTemplates;
};

// ------------------------------------------------------------------------------------------------
// Stretchers

using S = CStretcherTab;

// ------------------------------------------------------------------------------------------------
// Face frame

using F = CFaceFrameTab;

// ------------------------------------------------------------------------------------------------
// Drilling

using B = CBoringTab;

// The grid unit: 720 high, 560 deep, grid rows on with spacing 32, lowest hole 9.5, rows 37 from the front
// and the back, no plinth.
inline CabinetUnit& GridUnit(CabinetUnit& unit)
{
    unit.SetHeight(720);
    unit.SetDepth(560);
    unit.SetHasPlinth(false);
    unit.SetHasHoleRow32(true);
    unit.SetGridSpacing(32);
    // With spacing 32 the holes of a row lie at 9.5, 41.5, 73.5 and so on; the last that fits
    // under 720 is 9.5 + 22 * 32 = 713.5.
    unit.SetEnteredGridStartOffset(9.5);
    unit.SetHoleRowDistanceFront(37);
    unit.SetHoleRowDistanceBack(37);
    return unit;
}

using C = CCaseTab;

// ------------------------------------------------------------------------------------------------
// Case

inline void SetCorners(CabinetUnit& unit, const char corners[5])
{
    // The letters go left side first, top before bottom: "SGGS" gives 'S' at the top left and
    // bottom right and 'G' at the other two. The array parameter is really a pointer, so the
    // caller has to pass four letters.
    unit.SetCornerKindTopLeft(corners[0]);
    unit.SetCornerKindBottomLeft(corners[1]);
    unit.SetCornerKindTopRight(corners[2]);
    unit.SetCornerKindBottomRight(corners[3]);
}

// The sample catalogue's boards, for the board check of the thicknesses.
class InsidePagesBoardsTest : public InsidePagesTest {
protected:
    void SetUp() override
    {
        InsidePagesTest::SetUp();
        // GTEST_SKIP leaves only this SetUp. The test body is not run but TearDown still is, so it
        // has to work without any table registered.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        // Registered after the reset, and before the database is first asked for in the next line.
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
    }
    void TearDown() override
    {
        // The base destroys the singletons first; the table classes are reset only after that.
        InsidePagesTest::TearDown();
        ResetSQLTableClasses();
    }
};

// ------------------------------------------------------------------------------------------------
// Connectors

using K = CBeschlaegeTab;
// The component code of the fittings made here. Counting and replacing both filter by it, so a
// record with another code is left alone.
inline constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');

// Builds a record filed under kBOXX with component id -1. The article serves as both article id
// and order number, and the reference goes into the record unchanged.
inline FittingRecord CarcassFitting(char side, int16_t kind, const char* article, double reference = -99999)
{
    FittingRecord r;
    r.SetComponentCode(kBOXX);
    r.SetComponentId(-1);
    r.SetSide(side);
    r.SetFittingKind(kind);
    r.SetArticleId(article);
    r.SetOrderNumber(article);
    r.SetD28(reference);
    return r;
}

// A dowel that needs 16 of its entry board (12 deep and 4 behind).
inline FittingRecord CarcassDowel(char side)
{
    // The 16 passed here is the fitting kind; the 16 of board the dowel needs come from the 12 set
    // below plus the 4 behind.
    FittingRecord r = CarcassFitting(side, 16, "PIN-8");
    r.SetD23(90);
    r.SetD14(12);
    return r;
}

// A reference into the unit's own list, not a copy: changes through it reach the unit, and it is
// valid only as long as the unit.
inline FittingList& Fittings(CabinetUnit& unit) { return unit.GetFittings()->GetList(); }
inline int Count(CabinetUnit& unit, char side) { return Fittings(unit).CountMatching(kBOXX, FittingList::kAnyId, side); }

// The connectors page with the connector dialog standing for the user: on OK it puts the chosen records
// in place of the position's.
class ConnectorsPage : public CBeschlaegeTab {
public:
    // The outline is handed over at construction, so the dialog's outline has to be set before its
    // pages are made.
    explicit ConnectorsPage(InsideTestDialog* d) : CBeschlaegeTab(d, d->outline) {}
    std::vector<FittingRecord> choice;
    bool answer = true;
    // The user's connector dialog instead of the stand-in.
    VerbinderDialog* realDialog = nullptr;
    // Set by a test to let the real dialog open; otherwise choice and answer decide the result.
    bool realRan = false;

protected:
    bool RunConnectorDialog(VerbinderDialog& dialog) override
    {
        // The pointer is kept so that the script can reach the dialog while it runs. The dialog
        // belongs to the caller, so the pointer must not be used after it has closed.
        if (realRan) {
            realDialog = &dialog;
            return CBeschlaegeTab::RunConnectorDialog(dialog);
        }
        // Read before the answer is looked at, so a cancelled choice records the recess too. The
        // real dialog's path above leaves it unchanged.
        recessBack = dialog.GetConnectorPage()->GetDetailView().GetRecessBackText().bytes();
        if (answer) {
            inside_pages_test_shared::Fittings(*Unit()).RemoveMatching(kBOXX, -1, fChosen);
            // Each record is copied and moved to the chosen position, so choice stays as the test
            // set it and can serve several positions. An empty choice just clears the position.
            for (FittingRecord r : choice) {
                r.SetSide(fChosen);
                inside_pages_test_shared::Fittings(*Unit()).Add(r);
            }
        }
        return answer;
    }

public:
    char fChosen = 0;
    // The recess at the back the connector dialog was given last.
    std::string recessBack;
    bool Choose(char p)
    {
        // Has to be set before the call, because RunConnectorDialog reads it to know which
        // position's records to replace.
        fChosen = p;
        return ChooseConnectors(p);
    }
};

class ConnectorsTest : public InsidePagesTest {
protected:
    // The connectors page alone (or after the stretcher page), on the outline given.
    bool RunConnectors(CabinetUnit& unit, Extended2DPoly* outline, bool withStretchers,
                       std::function<void(Session&, ConnectorsPage&, InsideTestDialog&)> act)
    {
        InsideTestDialog dialog(&unit);
        // Set before DoModal makes the pages, since ConnectorsPage takes the outline in its
        // constructor.
        dialog.outline = outline;
        if (withStretchers)
            dialog.makePages.push_back([](InsideTestDialog* d) { return new CStretcherTab(d); });
        // Added last, so pages.back() is the connectors page with or without the stretcher page.
        // With it, the connectors page is tab 1 and has to be selected first.
        dialog.makePages.push_back([](InsideTestDialog* d) { return new ConnectorsPage(d); });
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            if (withStretchers)
                s.tab(kTabs, 1);
            act(s, *static_cast<ConnectorsPage*>(dialog.pages.back()), dialog);
        });
        return dialog.DoModal() == ui::IDOK;
    }
};


}  // namespace inside_pages_test_shared

// The board picker over 20,000 boards: the refill of its list after a search keystroke (every row of one
// "SELECT *" filtered in memory and the matching ones listed), against the same "SELECT *" stepped through
// alone. The refill should stay within twice the query's time. Beside them the material chooser's texture
// popup refilled over 2,000 document textures (as after a pick or a library import), in the same run so
// that the two refills compare.

#include <benchmark/benchmark.h>

#include <string>

#include "../support/BenchHost.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLiteDB.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialDialogFavorites.h"
#include "materials/MaterialDialogPresenter.h"
#include "materials/MaterialDialogView.h"
#include "model/materials/Platten.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "ui/UserInterface.h"

namespace {

constexpr int kBoards = 20000;
constexpr int kTextures = 2000;

struct BenchPicker : BenchHost {
    ui::UserInterface ui;
    BenchPicker() : BenchHost("lwbench-picker")
    {
        ui.Install(host);
        ResetSingletonRegistry();
        ResetProgramFolders();
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        SQLiteDB* db = SQLiteDB::Instance();
        db->Exec("CREATE TABLE boards (id TEXT, description TEXT, thickness NUMERIC, cost NUMERIC, waste NUMERIC, "
                 "markup NUMERIC, unit TEXT, supplier_id TEXT, supplier TEXT, amount_per_unit NUMERIC, groupid TEXT, "
                 "texture TEXT)");
        db->Begin();
        for (int i = 0; i < kBoards; ++i) {
            const std::string group = "G" + std::to_string(i % 40);
            db->Exec("INSERT INTO boards VALUES(?, ?, ?, 10, 10, 25, 'm2', '', 'Supplier', 1, ?, ?)",
                     {TXString("B-" + std::to_string(i)), TXString("Board " + std::to_string(i) + " white"),
                      double(8 + i % 5 * 4), TXString(group), TXString(i % 3 ? "Oak" : "")});
        }
        db->Commit();
    }
    ~BenchPicker()
    {
        DestroyAllSingletons();
        ReleaseProgramFolders();
        InstallHost(nullptr);
    }
};

BenchPicker& Picker()
{
    static BenchPicker picker;
    return picker;
}

// The picker's list as a dialog has it, refilled as a keystroke in the search field does.
class Refill : public PlattenAuswahlDialog {
public:
    Refill() : PlattenAuswahlDialog("", 0)
    {
        CreateLayout();
        CreateColumns();
        FillFilterPopups();
        Host().LayoutDialogs().SetItemText(fDialogId, kSearch, "1 white");
    }
    void Refresh() { FillList(); }
};

class CountRows : public SQLiteCursorProcessor {
public:
    int ProcessRow(SQLiteCursor* cursor) override
    {
        rows += cursor != nullptr;
        return 0;
    }
    int rows = 0;
};

void BM_PickerRefill(benchmark::State& state)
{
    Picker();
    Refill picker;
    for (auto _ : state) {
        picker.Refresh();
        benchmark::DoNotOptimize(picker.GetListRowCount());
    }
    state.counters["listed"] = double(picker.GetListRowCount());
    if (picker.GetListRowCount() == 0)
        state.SkipWithError("no rows listed");
}

// The chooser's dialog laid out as a run has it.
class ChooserView : public MaterialDialogView {
public:
    using MaterialDialogView::MaterialDialogView;
    bool Layout() { return CreateDialogLayout(); }
};

void BM_ChooserPopupFill(benchmark::State& state)
{
    Picker();
    static const bool textures = [] {
        for (int i = 0; i < kTextures; ++i)
            Host().Resources().CreateTexture(TXString("Texture " + std::to_string(i)));
        return true;
    }();
    (void)textures;
    MaterialDialogValues values;
    MaterialDialogPresenter presenter(values);
    MaterialDialogFavoritesModel model("Bench.txt", "Bench");
    MaterialDialogFavoritesPresenter favorites(presenter);
    favorites.SetModel(&model);
    ChooserView view(presenter, favorites);
    if (!view.Layout()) {
        state.SkipWithError("no layout");
        return;
    }
    view.SetBoardTexture("Texture 1000");
    for (auto _ : state) {
        presenter.UpdateTexturePopup(kMaterialBoardPopup, TXString());
        benchmark::DoNotOptimize(view.GetBoardTexture());
    }
    state.counters["entries"] = double(Host().LayoutDialogs().GetChoiceCount(view.GetDialogID(), kMaterialBoardPopup));
    if (!view.GetBoardTexture().EqualExact("Texture 1000"))
        state.SkipWithError("selection lost");
}

void BM_SelectAllAlone(benchmark::State& state)
{
    Picker();
    Platten table;
    int rows = 0;
    for (auto _ : state) {
        CountRows count;
        table.SelectAll(count);
        rows = count.rows;
    }
    state.counters["rows"] = double(rows);
}

}  // namespace

BENCHMARK(BM_PickerRefill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooserPopupFill)->Unit(benchmark::kMillisecond);

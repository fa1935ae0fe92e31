/*
 * Stores the material chooser's values as favourite files and reads them back. One field table
 * drives both reading and writing, so the two directions use the same keys in the same order.
 * Texts are in the host's character set in memory and in the system's in the files, and are
 * converted at that border. The model lists a folder's files as favourites, with values read on a
 * later Load; the presenter passes values between the chooser, the save dialog and the model.
 * Names are checked before they become part of a path to be written.
 */
#include "materials/MaterialDialogFavorites.h"

#include <cmath>

#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "materials/DefaultChangeDlg.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialDialogPresenter.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"

namespace {

// Cutting-list key texts of the favourite's material fields.
enum : int16_t {
    // Indexes into the cutting-list key strings, turned into the key texts of the file by Key().
    kFavKeyBoard = 18852, kFavKeyBoardThickness = 23563, kFavKeyDescription = 18910, kFavKeyCovering1 = 18866,
    kFavKeyCovering1Thickness = 23561, kFavKeyCovering2 = 18868, kFavKeyCovering2Thickness = 23562, kFavKeyEdge = 32076,
    kFavKeyEdgeThickness = 32077, kFavKeyLaminate1 = 18901, kFavKeyLaminate2 = 18902, kFavKeyLaminate3 = 18903,
    kFavKeyNote = 18865,
};

// The texture keys are fixed texts, per layer: its kind, then its name.
constexpr const char* kTextureKindKeys[kLayerCount] = {"BoardTextureType", "Covering1TextureType",
                                                       "Covering2TextureType", "EdgeTextureType"};
constexpr const char* kTextureNameKeys[kLayerCount] = {"BoardTexture", "Covering1Texture", "Covering2Texture",
                                                       "EdgeTexture"};

TXString Key(int16_t index) { return GetCuttingListKeyString(index); }

// Takes the text by value, since the conversion changes it in place and the caller's text must
// stay as it is.
TXString ToSystem(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

TXString ToHost(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

// A missing dimension reads as 0, and so does an infinite or not-a-number value, which would
// otherwise spread through later calculations.
double FiniteDimension(LWFileReader& reader, int16_t key)
{
    const double value = reader.GetDimensionDefault(Key(key), 0);
    return std::isfinite(value) ? value : 0;
}

// The texts of a record, one by one.
template <class Visit>
void ForEachText(MaterialDialogValues& v, Visit visit)
{
    // A text member added to the values must be listed here too, or it would be read and written
    // without conversion.
    for (TXString* t : {&v.board, &v.description, &v.covering1, &v.covering2, &v.edge, &v.laminate1, &v.laminate2,
                        &v.laminate3, &v.note})
        visit(*t);
    for (TextureChoice& c : v.textures)
        visit(c.texture);
}

}  // namespace

// Refuses an empty name, the two relative folder names, and any name with a separator, a colon or
// an embedded null. "Oak 19" and "Oak..19" pass; "..\Oak" and "C:Oak" do not.
bool IsSafeFavoriteName(const TXString& name)
{
    if (name.IsEmpty() || name.EqualExact(".") || name.EqualExact(".."))
        return false;
    for (char c : name.view())
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            return false;
    return true;
}

namespace {

// The material fields in the file's order: a text or a dimension each.
struct FavoriteField {
    // Exactly one of the two member pointers is set in a row of the table. Both loops test text
    // first and use dimension without a further test, so a row with neither would dereference a
    // null member pointer.
    int16_t key;
    TXString MaterialDialogValues::*text;
    double MaterialDialogValues::*dimension;
};
const FavoriteField kFavoriteFields[] = {
    {kFavKeyBoard, &MaterialDialogValues::board, nullptr},
    {kFavKeyBoardThickness, nullptr, &MaterialDialogValues::boardThickness},
    {kFavKeyDescription, &MaterialDialogValues::description, nullptr},
    {kFavKeyCovering1, &MaterialDialogValues::covering1, nullptr},
    {kFavKeyCovering1Thickness, nullptr, &MaterialDialogValues::covering1Thickness},
    {kFavKeyCovering2, &MaterialDialogValues::covering2, nullptr},
    {kFavKeyCovering2Thickness, nullptr, &MaterialDialogValues::covering2Thickness},
    {kFavKeyEdge, &MaterialDialogValues::edge, nullptr},
    {kFavKeyEdgeThickness, nullptr, &MaterialDialogValues::edgeThickness},
    {kFavKeyLaminate1, &MaterialDialogValues::laminate1, nullptr},
    {kFavKeyLaminate2, &MaterialDialogValues::laminate2, nullptr},
    {kFavKeyLaminate3, &MaterialDialogValues::laminate3, nullptr},
    {kFavKeyNote, &MaterialDialogValues::note, nullptr},
};

}  // namespace

// Assigns every member in the table, whatever the file holds, and leaves members outside it as
// they were. Texts arrive in the file's character set; ReadValues converts them afterwards.
void ReadMaterialFavorite(LWFileReader& r, MaterialDialogValues& v)
{
    for (const FavoriteField& f : kFavoriteFields) {
        if (f.text)
            v.*f.text = r.GetText(Key(f.key));
        else
            v.*f.dimension = FiniteDimension(r, f.key);
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        // A file without the kind key gives the layer kTextureOfClass.
        v.textures[layer].kind = r.GetIntDefault(kTextureKindKeys[layer], kTextureOfClass);
        v.textures[layer].texture = r.GetText(kTextureNameKeys[layer]);
    }
}

// Expects texts already converted to the system character set, as WriteValues passes them.
void WriteMaterialFavorite(LWFileWriter& w, const MaterialDialogValues& v)
{
    for (const FavoriteField& f : kFavoriteFields) {
        if (f.text)
            w.WriteText(Key(f.key), v.*f.text);
        else
            w.WriteDimension(Key(f.key), v.*f.dimension);
    }
    for (int layer = 0; layer < kLayerCount; ++layer) {
        w.WriteInt(kTextureKindKeys[layer], v.textures[layer].kind);
        w.WriteText(kTextureNameKeys[layer], v.textures[layer].texture);
    }
}

void RunFavoritesManager(const TXString& folderName)
{
    // Deleting and renaming there act on the favourite files themselves.
    MainDialogWindowParent parent;
    // The parent object is declared before the dialog, so it is destroyed after it and its window
    // stays available throughout DoModal.
    DefaultChangeDlg dialog(GetInstalledHost(), parent.GetParentWindow(), folderName, 0);
    dialog.DoModal();
}

// ---- MaterialDialogFavoriteValues ----

MaterialDialogFavoriteValues::MaterialDialogFavoriteValues() : fLoaded(true) {}

// fLoaded stays false, so the file is read at the first Load.
MaterialDialogFavoriteValues::MaterialDialogFavoriteValues(const TXString& fileName) : fFileName(fileName) {}

MaterialDialogFavoriteValues::MaterialDialogFavoriteValues(const TXString& folderName, const TXString& fileName)
    : fFolderName(folderName), fFileName(fileName)
{
}

// Marked as loaded because the values come from the caller; a later Load then does not replace
// them with the file's content.
MaterialDialogFavoriteValues::MaterialDialogFavoriteValues(const TXString& fileName,
                                                           const MaterialDialogValues& values)
    : fFileName(fileName), fLoaded(true)
{
    // The parameter hides the member of the same name, so this-> is needed to reach the member.
    this->values = values;
}

MaterialDialogFavoriteValues::MaterialDialogFavoriteValues(const TXString& folderName, const TXString& fileName,
                                                           const MaterialDialogValues& values)
    : fFolderName(folderName), fFileName(fileName), fLoaded(true)
{
    this->values = values;
}

void MaterialDialogFavoriteValues::Save() { WriteValues(fFolderName, fFileName, values); }

// Passes fLoaded by reference: after a successful read further calls do nothing, and after a
// failed one the next call tries again.
void MaterialDialogFavoriteValues::Load() { ReadValues(fFolderName, fFileName, values, fLoaded); }

int32_t MaterialDialogFavoriteValues::LoadDefaultValues(MaterialDialogValues& target, const TXString& fileName)
{
    // A local flag, so the file is read on each call and this object's own fLoaded is not touched.
    // The result is 0 for success and 1 for failure.
    bool loaded = false;
    return ReadValues(TXString(), fileName, target, loaded) ? 0 : 1;
}

// Joins folder and file with one backslash: "Boards" and "Oak.txt" give "Boards\Oak.txt", while an
// empty folder gives just "Oak.txt". The joined path is converted as a whole, so callers pass both
// parts unconverted.
TXString MaterialDialogFavoriteValues::GetFilePath(const TXString& folderName, const TXString& fileName)
{
    TXString path = folderName;
    if (!path.IsEmpty())
        path += "\\";
    path += fileName;
    return ToSystem(path);
}

bool MaterialDialogFavoriteValues::ReadValues(const TXString& folderName, const TXString& fileName,
                                              MaterialDialogValues& target, bool& loaded)
{
    if (loaded)
        return true;
    LWDefaultsReader reader(GetFilePath(folderName, fileName), true);
    if (!reader.IsLoaded())
        return false;
    // Reads into a copy that starts from the target, so members the file format does not cover
    // keep their values and the target changes in one step after the conversion.
    MaterialDialogValues read = target;
    ReadMaterialFavorite(reader, read);
    ForEachText(read, [](TXString& t) { t = ToHost(t); });
    target = read;
    loaded = true;
    return true;
}

bool MaterialDialogFavoriteValues::WriteValues(const TXString& folderName, const TXString& fileName,
                                               const MaterialDialogValues& values)
{
    // Checked before anything is created on disk. An empty folder name is allowed, as it stands
    // for the default favourite; an empty file name is not. A refusal returns without a message.
    if (!IsSafeFavoriteName(fileName) || (!folderName.IsEmpty() && !IsSafeFavoriteName(folderName)))
        return false;
    // The folder must exist before the file in it can be opened. Its name is converted here
    // because this path does not go through GetFilePath.
    if (!folderName.IsEmpty())
        CreateFolderPath(GetFavoritesFilePath(ToSystem(folderName)));
    const TXString path = GetFavoritesFilePath(GetFilePath(folderName, fileName));
    LWFileWriter writer;
    bool ok = writer.Open(path) == 0;
    if (ok) {
        // Converts a copy, because the caller's values go on being used in the host's character
        // set.
        MaterialDialogValues copy = values;
        ForEachText(copy, [](TXString& t) { t = ToSystem(t); });
        WriteMaterialFavorite(writer, copy);
        // The result of Close counts as well, so the save is reported as done only when the file
        // was closed without an error.
        ok = writer.Close();
    }
    if (!ok) {
        // The earlier file stays; the user learns which file and why.
        TXString text = GetMessageString(kMsgErrorAccessing);
        text.ReplaceExact("%s", path.view());
        AlertCritical(text, writer.GetLastError());
    }
    return ok;
}

// ---- MaterialDialogFavoritesModel ----

MaterialDialogFavoritesModel::MaterialDialogFavoritesModel(const TXString& defaultFileName,
                                                           const TXString& folderName)
    : fDefaultFileName(defaultFileName), fFolderName(folderName)
{
}

TXString MaterialDialogFavoritesModel::GetDefaultName() const { return GetDialogCommonString(kCommonDefaultFavorite); }

// Rebuilds the whole list. The walk is given this model as its processor, and OnFileName appends
// the favourites.
void MaterialDialogFavoritesModel::Load()
{
    fFavorites.DeleteAll();
    if (IsSafeFavoriteName(fFolderName))
        WalkFolder(*this, GetFavoritesFilePath(ToSystem(fFolderName)));
    // Sorting comes before the two fixed entries are inserted, or they would be sorted in among
    // the files.
    fFavorites.Sort();
    if (fFavorites.GetCount() > 0)
        fFavorites.InsertAt(0, std::make_unique<Favorite>(kFavoriteSeparatorName,
                                                          std::make_unique<MaterialDialogFavoriteValues>()));
    // Inserted at 0 after the separator, which moves that to 1. With two files the list has the
    // default at 0, the separator at 1 and the files at 2 and 3; without files it has the default
    // alone.
    fFavorites.InsertAt(0, std::make_unique<Favorite>(
                               GetDefaultName(), std::make_unique<MaterialDialogFavoriteValues>(fDefaultFileName)));
    fSelectedIndex = 0;
}

void MaterialDialogFavoritesModel::OnFileName(const TXString& fileName)
{
    // Cuts at the last dot only: "Oak.v2.txt" becomes "Oak.v2". A file called ".txt" leaves an
    // empty name and is skipped by the check below.
    const size_t dot = fileName.ReverseFindExact(".");
    TXString name = dot == TXString::npos ? fileName : fileName.Left(dot);
    // A name that would lead out of the folder is not offered.
    if (!IsSafeFavoriteName(name) || !IsSafeFavoriteName(fileName))
        return;
    // The file name is kept with its extension, so the favourite reads the very file that was
    // found even if it does not end in ".txt".
    fFavorites.Append(std::make_unique<Favorite>(
        ToHost(name), std::make_unique<MaterialDialogFavoriteValues>(fFolderName, ToHost(fileName))));
}

std::unique_ptr<IFavoriteValues> MaterialDialogFavoritesModel::CreateValues(const TXString& name,
                                                                            const MaterialDialogValues& values)
{
    std::unique_ptr<MaterialDialogFavoriteValues> created;
    // Compared without regard to case, so typing the default's name in any spelling writes the
    // default file and not a second file in the folder. For other names the added ".txt" is what
    // OnFileName cuts off again.
    if (!name.EqualNoCase(GetDefaultName().view()))
        created = std::make_unique<MaterialDialogFavoriteValues>(fFolderName, name + ".txt", values);
    else
        created = std::make_unique<MaterialDialogFavoriteValues>(fDefaultFileName, values);
    // The file is written at once; the returned object already counts as loaded.
    created->Save();
    return created;
}

void MaterialDialogFavoritesModel::Save(const TXString& name, const MaterialDialogValues& values)
{
    // An unsuitable name ends here without a message, before the base class can do anything with
    // it.
    if (!IsSafeFavoriteName(name))
        return;
    FavoritesModelBase::Save(name, values);
}

// ---- MaterialDialogFavoritesPresenter ----

MaterialDialogFavoritesModel* MaterialDialogFavoritesPresenter::MaterialModel() const
{
    // The cast is not checked at run time: the model given to this presenter must be a
    // MaterialDialogFavoritesModel. A null model stays null, and the callers test for it.
    return static_cast<MaterialDialogFavoritesModel*>(GetModel());
}

void MaterialDialogFavoritesPresenter::ApplyValues(IFavoriteValues* favorite)
{
    if (!favorite)
        return;
    // Works on a copy, so that a texture choice changed by the check does not alter the favourite
    // itself.
    MaterialDialogValues copy = favorite->values;
    fPresenter.CheckTextures(copy.textures);
    fPresenter.ShowValues(copy);
}

void MaterialDialogFavoritesPresenter::RunSaveDialog()
{
    MaterialDialogFavoritesModel* model = MaterialModel();
    if (!model)
        return;
    MaterialDialogValues values;
    // Read before the dialog opens, so the favourite gets what the chooser held at that moment.
    fPresenter.ReadValues(values);
    // The save dialog works in the system character set, so the name is converted on the way in
    // and back on the way out. It is passed by address and therefore needs a variable that
    // outlives the dialog.
    const TXString proposed = ToSystem(model->GetCurrentName());
    MatSaveDialog dialog(GetInstalledHost(), TXString(), &proposed, model->GetFolderName());
    if (dialog.DoModal() != 1)
        return;
    if (dialog.GetSaveAsDefault())
        SaveDefaultFavorite(values);
    else
        SaveFavorite(ToHost(dialog.GetName()), values);
}

void MaterialDialogFavoritesPresenter::RunEditDialog()
{
    MaterialDialogFavoritesModel* model = MaterialModel();
    if (!model)
        return;
    RunFavoritesManager(model->GetFolderName());
    // Files may have been deleted or renamed in the dialog, so the list is loaded again before the
    // view is refreshed from it.
    model->Reload();
    UpdateView();
}

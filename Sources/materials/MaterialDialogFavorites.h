#pragma once
// The material chooser's favourites: one favourite per file of a sub-folder of the favourites folder,
// below a default favourite kept in a file of its own and a separator. A favourite file holds
// "key:value" lines; its name (less the part from its last ".") is the favourite's name.

#include <cstdint>
#include <memory>

#include "core/files/FolderWalks.h"
#include "interfaces/MaterialInterfaces.h"
#include "materials/Favorites.h"

class MaterialDialogPresenter;

// A favourite name or file name that stays in its folder: no separators, no drive, not "." or "..".
bool IsSafeFavoriteName(const TXString& name);

// Reads and writes the key/value text of a favourite (texts as the file keeps them, system character set).
// Values read are bounded to their fields and thicknesses are finite.
class LWFileReader;
class LWFileWriter;
void ReadMaterialFavorite(LWFileReader& reader, MaterialDialogValues& values);
void WriteMaterialFavorite(LWFileWriter& writer, const MaterialDialogValues& values);

// The favourites management dialog on a sub-folder of the favourites folder, over the host's main window.
void RunFavoritesManager(const TXString& folderName);

class MaterialDialogFavoriteValues : public IFavoriteValues, public IDefaultMaterialValuesLoader {
public:
    // The separator: no file, loaded.
    MaterialDialogFavoriteValues();
    // The default favourite (no folder), read when first shown.
    explicit MaterialDialogFavoriteValues(const TXString& fileName);
    // A file of the folder, read when first shown.
    MaterialDialogFavoriteValues(const TXString& folderName, const TXString& fileName);
    // Saving the default favourite.
    MaterialDialogFavoriteValues(const TXString& fileName, const MaterialDialogValues& values);
    // Saving a named favourite.
    MaterialDialogFavoriteValues(const TXString& folderName, const TXString& fileName,
                                 const MaterialDialogValues& values);

    void Save() override;
    void Load() override;

    int32_t AddRef() override { return ++fRefCount; }
    // Never destroys: the favourite owns the object.
    int32_t Release() override
    {
        if (fRefCount > 0)
            --fRefCount;
        return fRefCount;
    }
    int32_t LoadDefaultValues(MaterialDialogValues& values, const TXString& fileName) override;

    const TXString& GetFolderName() const { return fFolderName; }
    const TXString& GetFileName() const { return fFileName; }
    bool IsLoaded() const { return fLoaded; }

    // The path below the favourites folder, in the system character set.
    static TXString GetFilePath(const TXString& folderName, const TXString& fileName);
    // False, the values and the flag as they were, when the file cannot be read (the reader's alert).
    static bool ReadValues(const TXString& folderName, const TXString& fileName, MaterialDialogValues& values,
                           bool& loaded);
    // False when the file could not be written; the earlier file stays and the user is told why.
    static bool WriteValues(const TXString& folderName, const TXString& fileName, const MaterialDialogValues& values);

private:
    int32_t fRefCount = 0;
    TXString fFolderName;
    TXString fFileName;
    bool fLoaded = false;
};

class MaterialDialogFavoritesModel : public FavoritesModelBase, public FolderContentProcessor {
public:
    MaterialDialogFavoritesModel(const TXString& defaultFileName, const TXString& folderName);

    void Load() override;
    std::unique_ptr<IFavoriteValues> CreateValues(const TXString& name, const MaterialDialogValues& values) override;
    // A name that would leave the folder is never saved.
    void Save(const TXString& name, const MaterialDialogValues& values) override;
    // "Default Favorite".
    TXString GetDefaultName() const override;

    void OnFileName(const TXString& name) override;

    const TXString& GetDefaultFileName() const { return fDefaultFileName; }
    const TXString& GetFolderName() const { return fFolderName; }

private:
    TXString fDefaultFileName;
    TXString fFolderName;
};

// Connects the favourites to the chooser: a chosen favourite is shown in it, Save stores what it shows,
// Edit opens the favourites management dialog.
class MaterialDialogFavoritesPresenter : public FavoritesPresenter {
public:
    explicit MaterialDialogFavoritesPresenter(MaterialDialogPresenter& presenter) : fPresenter(presenter) {}

    void RunSaveDialog() override;
    void RunEditDialog() override;
    void ApplyValues(IFavoriteValues* values) override;

private:
    MaterialDialogFavoritesModel* MaterialModel() const;
    MaterialDialogPresenter& fPresenter;
};

#pragma once
// Favourites: named, stored sets of material values that fill the material chooser. The model keeps the
// list (a default favourite on top, then a separator "-", then the favourites sorted by name), the
// presenter answers the view's events (a favourite chosen, Save, Edit) and keeps model and view in step.
// Where favourites are stored and what Save, Edit and a chosen favourite do is the derived classes' part.

#include <cstdint>
#include <memory>
#include <vector>

#include "interfaces/MaterialDialogValues.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// The values of one favourite and the place where they are kept.
class IFavoriteValues {
public:
    virtual ~IFavoriteValues() = default;
    // Writes the values where this favourite keeps them.
    virtual void Save() = 0;
    // Reads them from there unless that has already happened.
    virtual void Load() = 0;

    MaterialDialogValues values;
};

class Favorite {
public:
    Favorite(const TXString& name, std::unique_ptr<IFavoriteValues> values);
    TXString GetName() const { return fName; }
    IFavoriteValues* GetValues() const { return fValues.get(); }
    void SetValues(std::unique_ptr<IFavoriteValues> values);

private:
    TXString fName;
    std::unique_ptr<IFavoriteValues> fValues;
};

// The owning list; positions are 16-bit from 0, and reading past the end reads the last entry.
class Favorites {
public:
    int16_t GetCount() const { return static_cast<int16_t>(fItems.size()); }
    // Never called on an empty list.
    Favorite& GetAt(int16_t index) const;
    void Append(std::unique_ptr<Favorite> favorite);
    void InsertAt(int16_t index, std::unique_ptr<Favorite> favorite);
    std::unique_ptr<Favorite> TakeAt(int16_t index);
    void DeleteAll() { fItems.clear(); }
    void GetNames(TXStringArray& names) const;
    // The first entry of that name, letter case ignored; -1 when none.
    int16_t Find(const TXString& name) const;
    // By byte order of the names: upper-case initials before lower-case ones.
    void Sort();

private:
    std::vector<std::unique_ptr<Favorite>> fItems;
};

extern const char* const kFavoriteSeparatorName;  // "-"

class FavoritesModelBase {
public:
    virtual ~FavoritesModelBase() = default;
    // Fills the list anew.
    virtual void Load() = 0;
    // Load, keeping the selected position and the current name.
    virtual void Reload();
    virtual void GetNames(TXStringArray& names) const { fFavorites.GetNames(names); }
    virtual TXString GetName(int16_t index) const { return fFavorites.GetAt(index).GetName(); }
    // The favourite's values after its Load.
    virtual IFavoriteValues* GetValues(int16_t index);
    // A values object for saving under the name, already written.
    virtual std::unique_ptr<IFavoriteValues> CreateValues(const TXString& name, const MaterialDialogValues& values) = 0;
    // Stores the values under the name and selects it.
    virtual void Save(const TXString& name, const MaterialDialogValues& values);
    virtual void SaveAsDefault(const MaterialDialogValues& values) { Save(GetDefaultName(), values); }
    virtual TXString GetDefaultName() const = 0;

    int16_t GetSelectedIndex() const { return fSelectedIndex; }
    void SetSelectedIndex(int16_t index) { fSelectedIndex = index; }
    const TXString& GetCurrentName() const { return fCurrentName; }
    void SetCurrentName(const TXString& name) { fCurrentName = name; }
    const Favorites& GetFavorites() const { return fFavorites; }

protected:
    // Below the default favourite and the separator, in sorted order.
    void AddFavorite(const TXString& name, std::unique_ptr<IFavoriteValues> values);
    void UpdateFavorite(int16_t index, std::unique_ptr<IFavoriteValues> values);

    Favorites fFavorites;
    int16_t fSelectedIndex = 0;
    TXString fCurrentName;
};

class IFavoritesView {
public:
    virtual ~IFavoritesView() = default;
    // Replaces the view's entries by the names; answers their number.
    virtual int16_t SetFavorites(const TXStringArray& names) = 0;
    virtual void SelectFavorite(int16_t index) = 0;
    // Nothing calls it.
    virtual int32_t Reserved() { return -1; }
};

class FavoritesPresenter {
public:
    explicit FavoritesPresenter(IFavoritesView* view = nullptr) : fView(view) {}
    virtual ~FavoritesPresenter() = default;

    // Asks for a name and saves the current values.
    virtual void RunSaveDialog() = 0;
    virtual void RunEditDialog() {}
    // Shows a chosen favourite's values.
    virtual void ApplyValues(IFavoriteValues* values) = 0;
    virtual void SaveFavorite(const TXString& name, const MaterialDialogValues& values);
    virtual void SaveDefaultFavorite(const MaterialDialogValues& values);

    void SetView(IFavoritesView* view) { fView = view; }
    void SetModel(FavoritesModelBase* model) { fModel = model; }
    IFavoritesView* GetView() const { return fView; }
    FavoritesModelBase* GetModel() const { return fModel; }

    // Fills the view's list from the model and shows the selected favourite.
    void UpdateView();
    void ShowFavorite(int16_t index);
    // Control events of views that route them here (a pull-down's data is the chosen entry).
    void OnFavoriteChosen(int32_t controlId, intptr_t data);
    void OnSave(int32_t controlId, intptr_t data);
    void OnEdit(int32_t controlId, intptr_t data);

private:
    IFavoritesView* fView;
    FavoritesModelBase* fModel = nullptr;
};

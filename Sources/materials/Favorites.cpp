/*
 * Keeps a list of named value sets and connects it to a view. Favorites owns the entries,
 * FavoritesModelBase adds saving and the selected index and name, and FavoritesPresenter passes
 * changes on to the view. A save runs from the presenter to the model, then back through
 * UpdateView and ShowFavorite, which also applies the selected values again. The list order
 * matters: the first entry is treated as the default, an optional separator follows, and the rest
 * is sorted by name.
 */
#include "materials/Favorites.h"

#include <algorithm>

const char* const kFavoriteSeparatorName = "-";

// ---- Favorite ----

Favorite::Favorite(const TXString& name, std::unique_ptr<IFavoriteValues> values)
    : fName(name), fValues(std::move(values))
{
}

// The former values are destroyed here, so a pointer obtained earlier from GetValues must not be
// used afterwards.
void Favorite::SetValues(std::unique_ptr<IFavoriteValues> values) { fValues = std::move(values); }

// ---- Favorites ----

Favorite& Favorites::GetAt(int16_t index) const
{
    const size_t last = fItems.size() - 1;
    const size_t i = index < 0 ? 0 : std::min(static_cast<size_t>(index), last);
    return *fItems[i];
}

void Favorites::Append(std::unique_ptr<Favorite> favorite) { fItems.push_back(std::move(favorite)); }

void Favorites::InsertAt(int16_t index, std::unique_ptr<Favorite> favorite)
{
    // Unlike GetAt, the position may equal the count, which appends.
    const size_t i = std::clamp<size_t>(index < 0 ? 0 : static_cast<size_t>(index), 0, fItems.size());
    fItems.insert(fItems.begin() + static_cast<ptrdiff_t>(i), std::move(favorite));
}

std::unique_ptr<Favorite> Favorites::TakeAt(int16_t index)
{
    // No clamping here: an index outside the list takes nothing and returns null, so AddFavorite
    // can call it on an empty list. Otherwise ownership passes to the caller.
    if (index < 0 || static_cast<size_t>(index) >= fItems.size())
        return nullptr;
    std::unique_ptr<Favorite> taken = std::move(fItems[static_cast<size_t>(index)]);
    fItems.erase(fItems.begin() + index);
    return taken;
}

void Favorites::GetNames(TXStringArray& names) const
{
    for (const auto& f : fItems)
        names.Append(f->GetName());
}

int16_t Favorites::Find(const TXString& name) const
{
    // Ignores case and returns the first match, so "oak" finds "Oak" and a save under that name
    // replaces its values.
    for (size_t i = 0; i < fItems.size(); ++i)
        if (fItems[i]->GetName().EqualNoCase(name.view()))
            return static_cast<int16_t>(i);
    return -1;
}

void Favorites::Sort()
{
    std::stable_sort(fItems.begin(), fItems.end(), [](const auto& a, const auto& b) {
        return a->GetName().CompareExact(b->GetName().view()) < 0;
    });
}

// ---- FavoritesModelBase ----

void FavoritesModelBase::Reload()
{
    // Selection and name are put back after Load, which may set its own. The index is not checked
    // against the new list; GetAt clamps it when it is used.
    const int16_t index = fSelectedIndex;
    const TXString name = fCurrentName;
    Load();
    fSelectedIndex = index;
    fCurrentName = name;
}

IFavoriteValues* FavoritesModelBase::GetValues(int16_t index)
{
    IFavoriteValues* values = fFavorites.GetAt(index).GetValues();
    // Values are loaded at each request, not when the list is built. An entry can have none, so
    // callers must expect null.
    if (values)
        values->Load();
    return values;
}

void FavoritesModelBase::Save(const TXString& name, const MaterialDialogValues& values)
{
    std::unique_ptr<IFavoriteValues> created = CreateValues(name, values);
    const int16_t found = fFavorites.Find(name);
    if (found == -1)
        AddFavorite(name, std::move(created));
    else
        UpdateFavorite(found, std::move(created));
    fCurrentName = name;
    // Looked up again because sorting in AddFavorite can put the new entry anywhere.
    fSelectedIndex = fFavorites.Find(name);
}

void FavoritesModelBase::AddFavorite(const TXString& name, std::unique_ptr<IFavoriteValues> values)
{
    // Default and separator are taken out so that sorting cannot move them, then put back in
    // reverse order, each at the front. Adding "Beech" to default, "-", "Ash", "Oak" gives
    // default, "-", "Ash", "Beech", "Oak".
    std::unique_ptr<Favorite> defaultFavorite = fFavorites.TakeAt(0);
    std::unique_ptr<Favorite> separator;
    if (fFavorites.GetCount() > 0 && fFavorites.GetAt(0).GetName().EqualNoCase(kFavoriteSeparatorName))
        separator = fFavorites.TakeAt(0);
    fFavorites.Append(std::make_unique<Favorite>(name, std::move(values)));
    fFavorites.Sort();
    if (separator)
        fFavorites.InsertAt(0, std::move(separator));
    if (defaultFavorite)
        fFavorites.InsertAt(0, std::move(defaultFavorite));
}

void FavoritesModelBase::UpdateFavorite(int16_t index, std::unique_ptr<IFavoriteValues> values)
{
    // The entry keeps its name as first spelled; only the values are replaced and then saved.
    Favorite& favorite = fFavorites.GetAt(index);
    favorite.SetValues(std::move(values));
    if (IFavoriteValues* v = favorite.GetValues())
        v->Save();
}

// ---- FavoritesPresenter ----

void FavoritesPresenter::SaveFavorite(const TXString& name, const MaterialDialogValues& values)
{
    fModel->Save(name, values);
    UpdateView();
}

void FavoritesPresenter::SaveDefaultFavorite(const MaterialDialogValues& values)
{
    fModel->SaveAsDefault(values);
    UpdateView();
}

void FavoritesPresenter::UpdateView()
{
    if (!fModel || !fView)
        return;
    TXStringArray names;
    fModel->GetNames(names);
    fView->SetFavorites(names);
    // Done after the names are set, since the view can select only an entry it already shows.
    ShowFavorite(fModel->GetSelectedIndex());
}

void FavoritesPresenter::ShowFavorite(int16_t index)
{
    // An empty list stops here, because GetAt below needs at least one entry.
    if (!fModel || fModel->GetFavorites().GetCount() == 0)
        return;
    fModel->SetSelectedIndex(index);
    fModel->SetCurrentName(fModel->GetName(index));
    if (fView)
        fView->SelectFavorite(index);
    // Comes last, when model and view agree on the selection; the argument is null for an entry
    // without values.
    ApplyValues(fModel->GetValues(index));
}

void FavoritesPresenter::OnFavoriteChosen(int32_t /*controlId*/, intptr_t data)
{
    // For this control the data is the list index, narrowed to the 16 bits the model uses.
    ShowFavorite(static_cast<int16_t>(data));
}

void FavoritesPresenter::OnSave(int32_t /*controlId*/, intptr_t /*data*/) { RunSaveDialog(); }

void FavoritesPresenter::OnEdit(int32_t /*controlId*/, intptr_t /*data*/) { RunEditDialog(); }

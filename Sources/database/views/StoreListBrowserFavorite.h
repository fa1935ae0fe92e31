#pragma once
// Favourite marks of catalogue list rows: the state of the check cell in column 0 of the selected row
// becomes a row of the catalogue table's favourites table (one per article id, usage and supplier).

#include <cstdint>

class BeschlaegeListBrowserView;
class SQLiteFavoriteSalesTable;

// Adds the favourite row when the cell shows the mark (image 0) and none exists, deletes it when the
// cell shows no mark (image 1) and one exists. Without a table nothing happens.
void StoreListBrowserFavorite(BeschlaegeListBrowserView& view, int32_t usage, SQLiteFavoriteSalesTable* table);

/*
 * Reads table specs from a file and breaks their texts into parts. ReadTableSpecFile opens the
 * file and lets ReadSpec store the three raw texts; splitting into items and parsing of columns
 * and indexes happen later, whenever a caller asks. Completeness is a separate check the caller
 * has to make.
 */
#include "database/catalogue/TableSpec.h"


void SplitSpecText(const TXString& text, TXStringArray& items)
{
    items.Clear();
    std::string_view rest = text.view();
    auto dropSuffix = [&rest](std::string_view suffix) {
        if (rest.size() >= suffix.size() && rest.substr(rest.size() - suffix.size()) == suffix)
            rest.remove_suffix(suffix.size());
    };
    // The order matters: CR LF goes as a pair first, then at most one CR and one LF that still end
    // the text.
    dropSuffix("\r\n");
    dropSuffix("\r");
    dropSuffix("\n");
    if (!rest.empty() && rest.front() == '#')
        rest.remove_prefix(1);
    size_t at = 0;
    while (at <= rest.size()) {
        size_t tab = rest.find('\t', at);
        if (tab == std::string_view::npos)
            tab = rest.size();
        // Two TABs in a row leave nothing between them, so "a", TAB, TAB, "b" gives two items.
        if (tab > at)
            items.Append(TXString(rest.substr(at, tab - at)));
        at = tab + 1;
    }
}

bool TableSpec::IsComplete() const
{
    if (fTableName.IsEmpty())
        return false;
    TXStringArray items;
    GetColumnItems(items);
    return !items.IsEmpty();
}

SpecColumn SpecColumn::Parse(const TXString& item)
{
    SpecColumn column;
    if (item.EqualNoCase("IGNORE")) {
        column.ignore = true;
        column.name = item;
        return column;
    }
    // Only the first bar separates: "len|real|x" gives the name "len" and the type "real|x".
    const size_t bar = item.FindExact("|");
    if (bar == TXString::npos) {
        column.name = item;
        column.type = "text";
    } else {
        column.name = item.Left(bar);
        column.type = item.Mid(bar + 1);
    }
    column.isText = column.type.EqualNoCase("TEXT");
    return column;
}

TXString SpecColumn::TableColumnName() const
{
    return name.GetAt(0) == '#' ? name.Mid(1) : name;
}

SpecIndex SpecIndex::Parse(const TXString& item)
{
    SpecIndex index;
    TXString names = item;
    const size_t bar = item.FindExact("|");
    // The bar alone makes the index unique, whatever kind follows: "a, b|primary" gives the
    // columns "a" and "b" and the kind "primary".
    if (bar != TXString::npos) {
        index.unique = true;
        index.kind = item.Mid(bar + 1);
        names = item.Left(bar);
    }
    size_t at = 0;
    // Unlike empty spec items, empty names are kept: "a,,b" gives three columns, the middle one
    // empty.
    while (at <= names.GetLength()) {
        size_t comma = names.FindExact(",", at);
        if (comma == TXString::npos)
            comma = names.GetLength();
        TXString name = names.Mid(at, comma - at);
        name.Trim(" \t");
        index.columns.Append(name);
        at = comma + 1;
    }
    return index;
}

TXStringArray GetSpecKeyColumns(const TableSpec& spec)
{
    TXStringArray items;
    spec.GetIndexItems(items);
    // The kind is the outer loop, so a "primary" item wins even when a "unique" one stands before
    // it.
    for (const char* kind : {"primary", "unique"}) {
        for (const TXString& item : items) {
            SpecIndex index = SpecIndex::Parse(item);
            if (index.unique && index.kind.EqualNoCase(kind))
                return index.columns;
        }
    }
    return TXStringArray();
}

void SQLiteTableSpecFile::ReadSpec(TableSpec& spec)
{
    // Spec values are whole lines; they are not cut to the short value length of settings files.
    constexpr size_t kMaxSpecValue = 2047;
    TXString value;
    FindValue("tablename", value, true, TXString(), kMaxSpecValue);
    value.Trim(" \t");
    spec.SetTableName(value);
    value.Clear();
    FindValue("columns", value, true, TXString(), kMaxSpecValue);
    spec.SetColumnSpec(value);
    value.Clear();
    FindValue("indexes", value, true, TXString(), kMaxSpecValue);
    spec.SetIndexSpec(value);
}

bool ReadTableSpecFile(const TXString& path, TableSpec& spec)
{
    SQLiteTableSpecFile file;
    // Any result other than 0 is a failure and leaves the caller's spec untouched.
    if (file.Open(path) != 0)
        return false;
    file.ReadSpec(spec);
    return true;
}

#pragma once
// A row presenter of the list fillers: the filler runs a catalogue query, lets its filter judge each
// row and hands every accepted row to its presenter.

class SQLiteCursor;

class SQLPresenter {
public:
    virtual ~SQLPresenter() = default;
    // Presents the row the cursor stands on.
    virtual void ProcessRow(SQLiteCursor* cursor) = 0;
};

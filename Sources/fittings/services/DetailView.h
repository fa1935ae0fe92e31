#pragma once
// A view that shows the details of the row selected in a list view; the list view tells it when the
// selection changes.

class DetailView {
public:
    virtual ~DetailView() = default;
    // Shows the details of the list's current selection.
    virtual void Update() = 0;
};

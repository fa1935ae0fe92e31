#pragma once
// The data objects of the Object Info palette's widgets as plug-in handlers see them: a popup
// widget's data is a list of entries of an id text and a shown text. Widgets are found by id in the
// container that the palette handler's provider hands over.

#include <cstdint>

#include "sdk/TXString.h"

class IWidgetData {
public:
    virtual ~IWidgetData() = default;
};

class IWidgetDataPopup : public IWidgetData {
public:
    virtual TXString GetText() = 0;
    virtual void SetNumber(int32_t value) = 0;
    virtual void Clear() = 0;
    virtual void AddEntry(const TXString& id, const TXString& text) = 0;
    virtual int32_t GetCount() = 0;
    // false for an index outside the list.
    virtual bool GetEntry(int32_t index, TXString& id, TXString& text) = 0;
    virtual void MarkEntry(int32_t index, const TXString& id, bool flag) = 0;
};

class IWidgetContainer {
public:
    virtual ~IWidgetContainer() = default;
    // The data object of the widget with that id, null when the container has none.
    virtual IWidgetData* FindWidgetData(int32_t widgetId) = 0;
};

class IWidgetProvider {
public:
    virtual ~IWidgetProvider() = default;
    virtual IWidgetContainer* GetWidgets() = 0;
};

/*
 * Lets a test drive an object pane without the host and look afterwards at what the pane did.
 * RecordingMaterialPane appends activations, dialog requests and widget events to one list of
 * texts, so their order can be checked too. PaneWidgetList builds real widget definitions as the
 * pane adds them and hands the same objects back by id, so changes the pane makes to a definition
 * or fills into a popup stay readable. Both keep their state in public members for the test to
 * inspect.
 */
#pragma once
// Stand-ins for an object pane's partners: a material pane a companion module would register, recording
// what the pane hands it, and a widget list with popups, as the host's palette keeps one.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interfaces/ObjectPaneInterfaces.h"

// Calls that are neither recorded nor stored do nothing, so a test cannot tell from this class
// whether they came.
class RecordingMaterialPane : public IShapePaneMaterials {
public:
    int32_t AddRef() override { return ++count; }
    // The count never falls below zero and reaching zero deletes nothing: the test owns the object
    // and can still read it after the last release.
    int32_t Release() override { return count > 0 ? --count : 0; }
    void SetWidgetIds(int32_t button, int32_t summary, int32_t board, int32_t covering1, int32_t covering2,
                      int32_t laminate1, int32_t laminate2, int32_t laminate3, int32_t edge, int32_t further) override
    {
        // Kept in parameter order, so ids[0] is the button and ids[9] the further widget. A second
        // call replaces the list.
        ids = {button, summary, board, covering1, covering2, laminate1, laminate2, laminate3, edge, further};
    }
    void InitWidgets(IWidgetProvider*) override {}
    void UpdateWidgets(const MaterialPaneUpdate&, const void*) override {}
    void Activate(MCObjectHandle object, int32_t flags) override
    {
        // Logged as "activate 3" for flags 3; the handle is kept apart in activated, which
        // Deactivate leaves as it is.
        calls.push_back("activate " + std::to_string(flags));
        activated = object;
    }
    void Deactivate() override { calls.push_back("deactivate"); }
    void OnButton(int32_t, int32_t) override {}
    // False for any input, so the pane sees an edit that changed nothing or was not taken up.
    bool EditValues(int32_t, int32_t) override { return false; }
    void CollectValues(const std::vector<MCObjectHandle>&, std::vector<MaterialDialogValues>&,
                       std::vector<LayerTextures>&, std::vector<LayerClasses>&) override {}
    void StoreValues(const std::vector<MCObjectHandle>&) override {}
    void RunMaterialDialog(const TXString& file, const TXString& folder) override
    {
        calls.push_back("dialog " + file.bytes() + " " + folder.bytes());
    }
    void OnWidgetEvent(const ObjectEventData& event, const std::vector<MCObjectHandle>& objects) override
    {
        // Only the message and the number of objects are kept: message 5 for two objects reads
        // "event 5 of 2".
        calls.push_back("event " + std::to_string(event.message) + " of " + std::to_string(objects.size()));
    }

    int32_t count = 0;
    std::vector<int32_t> ids;
    std::vector<std::string> calls;
    MCObjectHandle activated = nullptr;
};

// Every widget is kept; parameter widgets whose name is in popups, and kind-100 widgets, carry a popup.
class PaneWidgetList : public IWidgetProvider {
public:
    // Stores id and text pairs in the order they are added, duplicates included. GetText and
    // MarkEntry give fixed answers, and SetNumber leaves no trace.
    class Popup : public IWidgetDataPopup {
    public:
        IWidgetDataPopup* AsPopup() override { return this; }
        TXString GetText() override { return {}; }
        void SetNumber(int32_t) override {}
        void Clear() override { entries.clear(); }
        bool AddEntry(const TXString& id, const TXString& text) override
        {
            entries.emplace_back(id.bytes(), text.bytes());
            return true;
        }
        size_t GetCount() override { return entries.size(); }
        bool GetEntry(size_t i, TXString& id, TXString& text) override
        {
            // Past the end the caller's id and text stay untouched.
            if (i >= entries.size())
                return false;
            id = entries[i].first;
            text = entries[i].second;
            return true;
        }
        bool MarkEntry(size_t, const TXString&, bool) override { return true; }
        std::vector<std::pair<std::string, std::string>> entries;
    };

    explicit PaneWidgetList(std::vector<std::string> popupParameters = {}) : fPopupParameters(std::move(popupParameters)) {}

    // With an id added twice the first widget is found, while Ids lists both and Texts joins the
    // entries of both. The pointer stays good as more widgets are added.
    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        for (auto& w : widgets)
            if (w->def.id == id)
                return &w->def;
        return nullptr;
    }
    int32_t AddParameterWidget(int32_t id, const TXString& parameter) override
    {
        Entry& e = Add(id, WidgetKind::kParameter, parameter);
        e.def.parameter = parameter;
        // Names are compared byte for byte with the list given to the constructor. Without a
        // match, data is not set here and the widget has no popup from this list.
        for (const std::string& p : fPopupParameters)
            if (p == parameter.bytes())
                e.def.data = &e.popup;
        return 0;
    }
    int32_t AddWidget(int16_t kind, int32_t id, const TXString& text) override
    {
        Entry& e = Add(id, kind, text);
        if (kind == WidgetKind::kKind100)
            e.def.data = &e.popup;
        return 0;
    }
    TXString GetButtonText(int32_t) override { return {}; }

    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> ids;
        for (const auto& w : widgets)
            ids.push_back(w->def.id);
        return ids;
    }
    // The id must have been added before, as the result of the lookup is dereferenced unchecked;
    // use GetWidgetByID to ask whether a widget exists.
    WidgetDefinition& At(int32_t id) { return *GetWidgetByID(id); }
    std::vector<std::string> Texts(int32_t id)
    {
        std::vector<std::string> texts;
        for (auto& w : widgets)
            if (w->def.id == id)
                for (const auto& e : w->popup.entries)
                    texts.push_back(e.second);
        return texts;
    }

    // def.data may point to the popup beside it, so an entry must not be copied or moved once that
    // is set.
    struct Entry {
        WidgetDefinition def;
        Popup popup;
    };
    // Held by pointer so that growing the vector leaves each entry at its address; the references
    // Add returns and the def.data pointers rely on it.
    std::vector<std::unique_ptr<Entry>> widgets;

private:
    Entry& Add(int32_t id, int16_t kind, const TXString& text)
    {
        widgets.push_back(std::make_unique<Entry>());
        widgets.back()->def.id = id;
        widgets.back()->def.kind = kind;
        widgets.back()->def.text = text;
        return *widgets.back();
    }
    std::vector<std::string> fPopupParameters;
};

#pragma once
// The listener interfaces of the side assignment editor and the broadcasters that notify them: at most
// ten listeners each, not owned, notified in the order they were added.

#include <cstddef>
#include <cstdint>

#include "model/records/ListenerSlots.h"

class PolyDlgListener {
public:
    virtual ~PolyDlgListener() = default;
    virtual void OnSideChosen(int /*edge*/, int32_t /*side*/) {}
    virtual void OnClick(double /*x*/, double /*y*/) {}
    // Never sent by the editor.
    virtual void OnQuery(bool& flag) { flag = true; }
    virtual void OnPaint() {}
    virtual void OnViewChanged(int32_t /*view*/) {}
};

class PolyViewListener {
public:
    virtual ~PolyViewListener() = default;
    virtual void OnEdgeClicked(double /*x*/, double /*y*/, int /*edge*/) {}
};

class PolyControllerListener {
public:
    virtual ~PolyControllerListener() = default;
    virtual void OnOutlineChanged() {}
};

template <class Listener>
class PolyBroadcaster {
public:
    static constexpr size_t kCapacity = ListenerSlots::kMaxSlots;

    // An eleventh listener is ignored.
    void AddListener(Listener* listener)
    {
        if (listener)
            fSlots.Add(listener);
    }
    void RemoveListener(Listener* listener) { fSlots.Remove(listener); }
    size_t CountListeners() const { return size_t(fSlots.GetCount()); }
    // Forgets every listener; the listeners themselves are not touched.
    void ClearListeners() { fSlots.Clear(); }

protected:
    template <class F>
    void Notify(F&& f)
    {
        // A copy: a listener may remove itself while notified.
        const ListenerSlots slots = fSlots;
        for (int32_t i = 0; i < slots.GetCount(); ++i)
            f(*static_cast<Listener*>(slots.Get(i)));
    }

private:
    // Only listeners of this broadcaster's kind go in, so each slot casts back to one.
    ListenerSlots fSlots;
};

class PolyDlgBroadcaster : public PolyBroadcaster<PolyDlgListener> {
public:
    void BroadcastSideChosen(int edge, int32_t side) { Notify([&](PolyDlgListener& l) { l.OnSideChosen(edge, side); }); }
    void BroadcastClick(double x, double y) { Notify([&](PolyDlgListener& l) { l.OnClick(x, y); }); }
    void BroadcastPaint() { Notify([](PolyDlgListener& l) { l.OnPaint(); }); }
    void BroadcastViewChanged(int32_t view) { Notify([&](PolyDlgListener& l) { l.OnViewChanged(view); }); }
};

// The view's listeners, told of a click near an edge of the outline.
class PolyViewBroadcaster : public PolyBroadcaster<PolyViewListener> {
public:
    void Clear() { ClearListeners(); }
    void Add(PolyViewListener* listener) { AddListener(listener); }
    // A listener that was never added changes nothing; the others keep their order.
    void Remove(PolyViewListener* listener) { RemoveListener(listener); }
    size_t GetCount() const { return CountListeners(); }
    // Every listener in the order added, over the entries as they were when the call began.
    void Notify(double x, double y, int edge)
    {
        PolyBroadcaster::Notify([&](PolyViewListener& l) { l.OnEdgeClicked(x, y, edge); });
    }
    void BroadcastEdgeClicked(double x, double y, int edge) { Notify(x, y, edge); }
};

// The name the other subsystems use for the view's list.
using ListenerList = PolyViewBroadcaster;

class PolyControllerBroadcaster : public PolyBroadcaster<PolyControllerListener> {
public:
    void BroadcastOutlineChanged() { Notify([](PolyControllerListener& l) { l.OnOutlineChanged(); }); }
};

#pragma once
// The drawer profile and front fixture lists of the drawer-side dialog. The drawer profile list follows
// the runner list and hands its own choice on to the front fixture, bottom profile and back lists; the
// front fixture list follows both the runner and the drawer profile.

#include <cstdint>

#include "fittings/hardware/RunnerAccessoryListView.h"

class StahlzargenListBrowserView : public DrawerSideListBrowserView {
public:
    static constexpr int16_t kListControl = 20;
    static constexpr int16_t kAboveControl = 6;
    // The lists that follow the chosen profile: front fixtures, bottom profiles, backs.
    static constexpr int kProfileLists = 3;

    StahlzargenListBrowserView() : DrawerSideListBrowserView(kListControl, kAboveControl) {}
    // Keeps the runner id and fills with its group's profiles; a single profile is selected.
    void SetFilterText(const TXString& runnerId) override;
    // The chosen profile's id goes to the first three detail views, each a profile-following list.
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;
    const TXString& GetRunnerId() const { return fRunnerId; }

private:
    TXString fRunnerId;
};

class FrontbefestigungenListBrowserView : public RunnerAccessoryListBrowserView {
public:
    static constexpr int16_t kListControl = 23;
    static constexpr int16_t kAboveControl = 20;

    FrontbefestigungenListBrowserView() : RunnerAccessoryListBrowserView(kListControl, kAboveControl) {}
    // Shown for a runner: keeps its id and refills for it and the kept profile.
    void Show(const TXString& runnerId, const TXString& orderNumber, const TXString& supplier) override;
    // The list has no text search.
    void SetFilterText(const TXString&) override {}
    void SetProfile(const TXString& drawerProfileId) override;
    void Refill();
    const TXString& GetRunnerId() const { return fRunnerId; }
    TXString GetProfileId() const { return fDrawerProfileId; }
    TXString GetProfileOrderNumber() const { return fDrawerProfileOrderNumber; }

private:
    TXString fRunnerId;
};

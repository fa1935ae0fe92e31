#pragma once
// "Select Profile": the worktop edge profile chooser. One thumbnail per profile of the profile libraries;
// OK imports the chosen profile into the document's "Profiles" folder and keeps its name.
//
// Users build it, show the "No Libraries available." alert instead of running it when HasProfiles is
// false, and read GetProfileName after a Run that answered true.

#include <memory>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ArbeitsplattenResourceList;

class ArbeitsplattenMopsenDialogLW : public LayoutManagerDialog {
public:
    enum : int16_t {
        kProfileGroup = 10,
        kProfilePopup = 11,
    };
    static constexpr const char* kPreferenceFile = "ArbeitsplattenMopsenDialogLW.txt";

    ArbeitsplattenMopsenDialogLW();
    ~ArbeitsplattenMopsenDialogLW() override;

    bool HasProfiles() const;
    TXString GetProfileName() const { return fProfileName; }
    // Imports the profile of that name into "Profiles" and makes it the profile name; answers whether the
    // host put it there.
    bool ImportProfileByName(const TXString& name);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void OnOK() override;
    void AfterSetup() override;
    int16_t DefaultDialogXPosition() override { return 760; }
    int16_t DefaultDialogYPosition() override { return 450; }
    void ReadPreferences() override;
    void WritePreferences() override;

    void FillProfilePopup();
    void SelectProfileEntry(const TXString& name);
    static TXString GetResourceName(MCObjectHandle resource);

private:
    // Adds the imported profile to the "Profiles" folder and keeps its name; true when the host added it.
    bool AdoptImportedProfile(MCObjectHandle symbol);

    std::unique_ptr<ArbeitsplattenResourceList> fProfiles;
    TXString fProfileName;
};

#pragma once
// The front-design preferences of the front editor: the defaults it gives to the elements it creates.
// One instance per command run, released with the document's caches. So far it holds the default
// handle (name and offsets), which the handle pages take and give back; loading the preset files and
// the element defaults come with the front editor.

#include "core/Singleton.h"
#include "sdk/TXString.h"

class FELWPreferences : public Singleton {
public:
    static constexpr int kHandleNameLength = 254;

    static FELWPreferences* Instance();
    static void Release();
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankFrontEditorPrefs; }

    // "GriffName": cut to 254 characters.
    const TXString& GetHandleName() const { return fGriffName; }
    void SetHandleName(const TXString& name);
    // "GriffOffsetX" and "GriffOffsetY".
    double GetHandleOffsetX() const { return fGriffOffsetX; }
    void SetHandleOffsetX(double v) { fGriffOffsetX = v; }
    double GetHandleOffsetY() const { return fGriffOffsetY; }
    void SetHandleOffsetY(double v) { fGriffOffsetY = v; }

private:
    FELWPreferences() { RegisterSingleton(this); }

    static FELWPreferences* sInstance;
    TXString fGriffName;
    double fGriffOffsetX = 0;
    double fGriffOffsetY = 0;
};

#pragma once
// The run-time state that the unit model, the record readers and the front editor share for one
// command run: whether the front editor runs, whether stored records had to be converted while they
// were read (the unit loader acts on it and clears it), and the nodes whose settings the front editor
// recorded last.

#include "core/settings/Singleton.h"

class FrontNode;

class RezevaVozazezOdoziderezi : public Singleton {
public:
    // Created and registered on first use; the registry destroys it at the end of the command run.
    static RezevaVozazezOdoziderezi* Instance();
    // The instance when one was made, without making it.
    static RezevaVozazezOdoziderezi* Existing() { return sInstance; }
    ~RezevaVozazezOdoziderezi() override = default;
    void ClearInstance() override { sInstance = nullptr; }

    void SetRecordVersionChanged(bool changed) { fRecordVersionChanged = changed ? 1 : 0; }
    bool IsRecordVersionChanged() const { return fRecordVersionChanged != 0; }

    void SetFrontEditorActive(bool active) { fFrontEditorActive = active ? 1 : 0; }
    bool IsFrontEditorActive() const { return fFrontEditorActive != 0; }

    // Not owned: a node clears the references to itself when it is destroyed.
    void SetDoorSourceNode(FrontNode* node) { fDoorSource = node; }
    FrontNode* GetDoorSourceNode() const { return fDoorSource; }
    void SetFrontSourceNode(FrontNode* node) { fFrontSource = node; }
    FrontNode* GetFrontSourceNode() const { return fFrontSource; }
    void SetBlindFrontSourceNode(FrontNode* node) { fBlindFrontSource = node; }
    FrontNode* GetBlindFrontSourceNode() const { return fBlindFrontSource; }
    // Clears each of the three references that points to the node.
    void ForgetNode(const FrontNode* node);

private:
    RezevaVozazezOdoziderezi() = default;

    uint8_t fFrontEditorActive = 0;
    uint8_t fRecordVersionChanged = 0;
    FrontNode* fDoorSource = nullptr;
    FrontNode* fFrontSource = nullptr;
    FrontNode* fBlindFrontSource = nullptr;
    static RezevaVozazezOdoziderezi* sInstance;
};

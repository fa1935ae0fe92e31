#pragma once
// The host's progress dialog behind a small class (three text lines, a meter, cancel, refresh), and a
// scope that makes one of the host's resource files the current one and restores the previous.

#include <cstdint>
#include <memory>

#include "sdk/TXString.h"

class IVWProgressDialog;

class VWProgressDialog {
public:
    VWProgressDialog();
    virtual ~VWProgressDialog();

    // Each does nothing and answers 0 (false) when the host has no progress dialog.
    virtual int Open(const TXString& title);
    virtual int Close();
    virtual int SetCanCancel(bool canCancel);
    virtual int SetMeterMaximum(int16_t count);
    virtual int SetTopText(const TXString& text);
    virtual int SetMiddleText(const TXString& text);
    virtual int SetBottomText(const TXString& text);
    virtual bool HasUserCancelled();
    virtual int QueryUserCancelled(bool& cancelled);
    virtual int Refresh();
    virtual int AdvanceMeter(int16_t steps);
    virtual int AdvanceMeterAndRefresh(int16_t steps);

    bool IsAvailable() const { return fInterface != nullptr; }

private:
    std::shared_ptr<IVWProgressDialog> fInterface;
};

class ResourceFileScope {
public:
    ResourceFileScope() = default;
    explicit ResourceFileScope(const TXString& path);
    ~ResourceFileScope();
    ResourceFileScope(const ResourceFileScope&) = delete;
    ResourceFileScope& operator=(const ResourceFileScope&) = delete;

    // Opens "<path>.qtr" and makes it current; the current file before is kept for Restore.
    void Open(const TXString& path);
    void Use(int16_t reference);
    void Restore();
    int16_t GetOpenedFile() const { return fOpened; }

private:
    int16_t fSaved = -1;
    int16_t fOpened = -1;
};

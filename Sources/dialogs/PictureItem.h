#pragma once
// Clickable areas over picture controls of framework dialogs, and the list every dialog keeps of
// them (at most 70; the list owns what it holds).

#include <array>
#include <cstdint>

class ExternalDialog;

class PictureItem {
public:
    explicit PictureItem(int32_t pictureControlId) : fPictureControlId(pictureControlId) {}
    virtual ~PictureItem() = default;

    // x, y: client coordinates of the window that received the mouse message (the item's window).
    virtual bool HitTest(int x, int y);
    virtual void OnClick() = 0;
    virtual void SetEnabled(bool enabled) { fEnabled = enabled; }
    virtual ExternalDialog* GetWindow() { return nullptr; }

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }
    bool IsEnabled() const { return fEnabled; }
    int16_t GetControlId() const { return static_cast<int16_t>(fPictureControlId); }

protected:
    int32_t fPictureControlId;
    bool fEnabled = true;
};

class PictureItemList {
public:
    static constexpr int kCapacity = 70;

    PictureItemList() = default;
    ~PictureItemList() { FreeAll(); }
    PictureItemList(const PictureItemList&) = delete;
    PictureItemList& operator=(const PictureItemList&) = delete;

    int FindItemAt(int x, int y);
    int FindEnabledItemAt(int x, int y);
    void ClickAt(int x, int y);
    // Beyond the capacity the item is ignored and stays the caller's.
    bool Add(PictureItem* item);
    void FreeAll();
    int16_t GetCount() const { return fCount; }
    PictureItem* GetItem(int index) const { return index >= 0 && index < fCount ? fItems[index] : nullptr; }

private:
    int16_t fCount = 0;
    std::array<PictureItem*, kCapacity> fItems{};
};

#pragma once
// A measured workpiece together with the copy its program is written from: cloned first, then cut down to
// the format contours it keeps and prepared for the machine, so the measured workpiece never changes.
// Both records belong to the pair; Release (or the end of the pair) frees them.

#include <memory>

class NCTemplate;
class NCWerkstueck;

// Frees the record and clears the pointer; an empty pointer is left alone.
void DeleteWorkpiece(std::unique_ptr<NCWerkstueck>& workpiece);

class WorkpieceExportCopy {
public:
    WorkpieceExportCopy(std::unique_ptr<NCWerkstueck> measured, NCTemplate& tmpl);
    ~WorkpieceExportCopy();
    WorkpieceExportCopy(const WorkpieceExportCopy&) = delete;
    WorkpieceExportCopy& operator=(const WorkpieceExportCopy&) = delete;

    NCWerkstueck* GetMeasured() const { return fMeasured.get(); }
    NCWerkstueck* GetCopy() const { return fCopy.get(); }
    // The two slots, for a caller that drops one record early.
    std::unique_ptr<NCWerkstueck>& MeasuredSlot() { return fMeasured; }
    std::unique_ptr<NCWerkstueck>& CopySlot() { return fCopy; }
    // The measured record, then the copy; either may be gone already.
    void Release();

private:
    std::unique_ptr<NCWerkstueck> fMeasured;
    std::unique_ptr<NCWerkstueck> fCopy;
};

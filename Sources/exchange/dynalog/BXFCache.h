#pragma once
// What a "LW Dynalog Object" keeps of its last import, as named records (tag LWDY) on the object: the
// record with the empty name holds the exchange file's XML text, so the cabinet can be rebuilt when the
// file is gone; "BXFPartNames" holds the part names of the bodies made, one per body in creation order.
//
// Stored after the named-record header (name length and name): the text (length, bytes), then the
// number of list entries and each entry (length, bytes), all integers big-endian.

#include "core/text/LWTXStringArray.h"
#include "hostobjects/objects/VWAuxObject.h"

constexpr const char* kBXFPartNamesCache = "BXFPartNames";

class BXFCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'D', 'Y');

    BXFCache(MCObjectHandle object, const TXString& name);

    // A record of this name (case ignored) on the object.
    bool Exists() const;
    // Reads the record when there is one; nothing changes when there is none.
    void Load();
    // Replaces the object's record of this name by one of the text and list now held.
    void Save();
    void SetText(const TXString& text);
    void SetList(const TXStringArray& list);
    TXString GetText() const { return fText; }
    LWTXStringArray GetList() const { return fList; }

    void Write(VWAuxObjectStreamer& streamer) override;
    // A length or count that the record cannot hold reads as an empty text and list.
    void Read(VWAuxObjectReader& reader) override;
    TXString GetValueText() override { return TXString(); }

private:
    VWObjectHandle fObject;
    TXString fText;
    LWTXStringArray fList;
};

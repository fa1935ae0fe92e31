#pragma once
// The catalogue's id lists kept on the maker's spec server (languages, symbol types, suppliers, attribute
// labels), each with a fixed fallback when the server gives nothing, and the fixed lists beside them.

#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// Ids are 32-bit, as the host's list rows keep them.
using SpecIdList = LWDictionary<int32_t, TXString>;

// The spec server's address ("https://host"): the one set here, else the setting "SpecServer" of
// Configurations/Miscellaneous.txt; empty means no request is made and the fallbacks serve.
void SetSpecServerAddress(const TXString& address);
TXString GetSpecServerAddress();

class SpecIdListLoader {
public:
    // Appends the "node" entries of the document at the address; nothing when it is missing or no XML,
    // nor when the download failed (an error status or a cut reply), which the run log notes.
    void Load(const TXString& address, SpecIdList& target);

private:
    SpecIdList* fTarget = nullptr;
};

void GetLanguages(TXStringArray& languages);
void GetSymbolTypes(SpecIdList& types, const TXString& language);
void GetSuppliers(SpecIdList& suppliers, const TXString& language);
void GetFlavours(SpecIdList& flavours);
void GetResourceKinds(TXStringArray& kinds);
void GetUnits(TXStringArray& units);

// The attribute labels of one symbol type in one language; the id of a label is its position.
class AttributeSpec {
public:
    AttributeSpec(long type, const TXString& language);
    void Load();
    TXString GetLabel(long position) const;
    // "ID", then TAB and the label of each position, then CR LF.
    void AppendHeader(TXString& text) const;
    const SpecIdList& GetLabels() const { return fLabels; }

private:
    TXString fType;
    TXString fLanguage;
    SpecIdList fLabels;
};

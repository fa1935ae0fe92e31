#pragma once
// An XML document held in a text: the host reads it from here or writes it in here. Leading white space
// is kept out, so the document starts with its declaration or first tag.

#include "sdk/IXMLFileIOBuffer.h"
#include "sdk/TXString.h"

class CStringXMLData : public IXMLFileIOBuffer {
public:
    CStringXMLData() = default;
    explicit CStringXMLData(const TXString& text);

    int32_t GetDataSize(size_t& size) override;
    int32_t CopyDataInto(void* buffer, size_t bufferSize) override;
    // Appends the bytes, then removes leading white space from the whole text.
    int32_t SetData(const void* bytes, size_t count) override;

    TXString GetText() const { return fText; }
    void SetText(const TXString& text) { fText = text; }

private:
    void TrimLeadingWhiteSpace();

    TXString fText;
};

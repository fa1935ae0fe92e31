#include "materials/MaterialTemplateObject.h"

MaterialTemplateObject::MaterialTemplateObject(char letter, const MaterialTemplate& entry)
    : VWNamedAuxObject(TXString(std::string(1, letter)), kTag), MaterialTemplate(entry)
{
}

void MaterialTemplateObject::Write(VWAuxObjectStreamer& streamer)
{
    uint8_t body[kBodySize];
    SwapByteOrder();
    CopyBodyTo(body);
    SwapByteOrder();
    streamer.WriteBlock(body, kBodySize);
}

void MaterialTemplateObject::Read(VWAuxObjectReader& reader)
{
    Clear();
    // The cleared body in stored order, so that bytes the block lacks convert back to their defaults.
    uint8_t body[kBodySize];
    SwapByteOrder();
    CopyBodyTo(body);
    reader.ReadBlock(body, kBodySize);
    CopyBodyFrom(body);
    SwapByteOrder();
    TerminateTexts();
}

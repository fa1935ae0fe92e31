/*
 * Reads the addresses afresh from the settings file at each call, so nothing is cached here.
 * Server addresses pass through AsBase, while the shop page is taken as written, and two getters
 * have a fallback for an empty setting.
 */
#include "shop/ShopSettings.h"

#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

TXString ReadAddress(const char* key)
{
    LWConfigurationsReader misc("Miscellaneous.txt", false);
    TXString value = misc.GetTextDefault(key, TXString());
    // A value of blanks alone becomes empty and so counts as not set.
    value.Trim();
    return value;
}

TXString AsBase(TXString address)
{
    // An empty address stays empty, as a lone "/" would pass for a configured server.
    if (!address.IsEmpty() && address.GetLast() != '/')
        address += '/';
    return address;
}

}  // namespace

TXString GetShopServerAddress() { return AsBase(ReadAddress("ShopServer")); }

TXString GetMakerServerAddress() { return AsBase(ReadAddress("MakerServer")); }

TXString GetUpdateServerAddress() { return AsBase(ReadAddress("UpdateServer")); }

TXString GetSupportServerAddress()
{
    const TXString server = AsBase(ReadAddress("SupportServer"));
    return server.IsEmpty() ? GetMakerServerAddress() : server;
}

TXString GetShopPageAddress()
{
    const TXString page = ReadAddress("ShopPage");
    return page.IsEmpty() ? GetCommonString(kCommonShopPage) : page;
}

bool IsWebAddress(const TXString& address)
{
    TXString lower = address;
    lower.MakeLower();
    const std::string& text = lower.bytes();
    // rfind from position 0 matches at the very start or not at all, so a scheme further inside
    // the text does not count.
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

/*
 * Checks a shop login against the check text sent by the server, either with a typed password or
 * with the digest remembered from an earlier login. Both paths use the serial number's last
 * characters as salt for the remembered digest, so that digest matches only while check text and
 * serial ending stay the same.
 */
#include "shop/ShopUser.h"

#include <vector>

#include "core/settings/HostInformation.h"
#include "database/tables/KeyValueStore.h"
#include "core/text/MD5Digest.h"

namespace {

// Parts between ":"; an empty part between two separators counts, a separator at the end adds none.
std::vector<TXString> SplitCheckText(const TXString& text)
{
    std::vector<TXString> parts;
    const std::string& bytes = text.bytes();
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t colon = bytes.find(':', start);
        if (colon == std::string::npos) {
            parts.emplace_back(bytes.substr(start));
            break;
        }
        parts.emplace_back(bytes.substr(start, colon - start));
        start = colon + 1;
    }
    return parts;
}

// Two empty texts do not match, so a missing stored digest cannot pass as a login.
bool SameDigest(const TXString& a, const TXString& b) { return !a.IsEmpty() && a == b; }

}  // namespace

void ShopUser::Set(const TXString& user, const TXString& password, bool remember)
{
    fUser = user;
    fPassword = password;
    fRemember = remember;
}

bool ShopUser::CheckPassword(const TXString& checkText) const
{
    const TXString salt = GetShopPasswordSalt();
    if (!fPassword.IsEmpty()) {
        // One part is the digest of the password alone. Two parts are a digest and a prefix that
        // is put before the password: "D:x" needs D to equal the digest of "x" + password. Other
        // part counts fail.
        const std::vector<TXString> parts = SplitCheckText(checkText);
        bool valid = false;
        if (parts.size() == 1)
            valid = SameDigest(parts[0], MD5HexDigest(fPassword));
        else if (parts.size() == 2)
            valid = SameDigest(parts[0], MD5HexDigest(parts[1] + fPassword));
        if (valid && fRemember)
            SetShopPasswordHash(MD5HexDigest(checkText + salt));
        return valid;
    }
    if (checkText.IsEmpty())
        return false;
    return SameDigest(GetShopPasswordHash(), MD5HexDigest(checkText + salt));
}

bool ShopUser::HasNoStoredPasswordHash() { return !HasShopPasswordHash(); }

bool IsPasswordPlaceholder(const TXString& password)
{
    for (const char c : password.bytes())
        if (c != '*')
            return false;
    return true;
}

TXString GetShopPasswordSalt()
{
    const TXString serial = GetHostSerialNumber();
    // "AB1234567" gives "234567"; a serial of six characters or fewer is used whole.
    return serial.GetLength() > 6 ? serial.Mid(serial.GetLength() - 6) : serial;
}

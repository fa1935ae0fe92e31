#pragma once
// The shop login of one request: the account's e-mail address, the password as typed (empty: the
// remembered login) and whether to remember the login. What is remembered is the address and a salted
// digest of the server's check value, never the password.

#include "sdk/TXString.h"

class ShopUser {
public:
    ShopUser() = default;
    void Set(const TXString& user, const TXString& password, bool remember);

    // Whether the typed password, or else the remembered digest, matches the server's check text. A
    // typed password that matches, with remember on, remembers the digest of the check text.
    bool CheckPassword(const TXString& checkText) const;
    static bool HasNoStoredPasswordHash();

    const TXString& GetUser() const { return fUser; }
    const TXString& GetPassword() const { return fPassword; }
    bool GetRemember() const { return fRemember; }

private:
    TXString fUser;
    TXString fPassword;
    bool fRemember = false;
};

// The eight "*" shown for a remembered login.
inline const char* const kShopPasswordPlaceholder = "********";
// A text made of "*" only (or empty) stands for the remembered login, not a typed password.
bool IsPasswordPlaceholder(const TXString& password);
// The last six characters of the host's serial number.
TXString GetShopPasswordSalt();

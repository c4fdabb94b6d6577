// The accounts that logged in on this device, and the names of the drop-down list.
#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "bridge/sys_func.h"
#include "lobby/accounts/login/login.h"
#include "lobby/accounts/login/login_keys.h"
#include "platform/saved_password.h"
#include "platform/stored_values.h"

namespace {

constexpr int kListSlots = 3;

std::string load(const std::string& key) {
    std::string value;
    SysFunc::LoadStringData(key.c_str(), value);
    return value;
}

void store(const std::string& key, const std::string& value) {
    SysFunc::SaveStringData(key.c_str(), value.c_str());
}

void remove(const std::string& key) {
    SysFunc::RemoveData(key.c_str());
}

int loadNumber(const std::string& key) {
    return leadingInteger(load(key));
}

std::string listNameKey(USERTYPE type, int slot) {
    return formatText(stored::kListedNameFormat, type, slot);
}

}  // namespace

// Saved accounts.

void CLogin::AddAllLocalAccounts() {
    for (const USERTYPE type : GetUserTypes()) {
        std::vector<TACCOUNT> saved;
        const int count = loadNumber(formatText(stored::kSavedCountFormat, type));
        saved.reserve(std::max(count, 0));
        for (int index = 0; index < count; ++index) {
            const std::string passwordKey = formatText(stored::kSavedPasswordFormat, type, index);
            std::string kept = load(passwordKey);
            // A copy of the folder made from now on gives the password to no other machine or user.
            if (std::optional<std::string> renewed = saved_password::resealed(kept)) {
                store(passwordKey, *renewed);
                kept = std::move(*renewed);
            }
            saved.push_back({load(formatText(stored::kSavedNameFormat, type, index)), saved_password::reveal(kept)});
        }
        accounts_.emplace(type, std::move(saved));
    }
}

bool CLogin::GetUserPassword(USERTYPE type, const std::string& name, std::string& password) {
    if (type == UserType::kNone || name.empty()) {
        return false;
    }
    const auto found = accounts_.find(type);
    if (found == accounts_.end()) {
        return false;
    }
    for (const TACCOUNT& account : found->second) {
        if (account.name == name) {
            password = account.password;
            return true;
        }
    }
    return false;
}

bool CLogin::GetUserAccount(USERTYPE type, int index, TACCOUNT& account) {
    const auto found = accounts_.find(type);
    if (found == accounts_.end() || index < 0 || static_cast<size_t>(index) >= found->second.size()) {
        return false;
    }
    account = found->second[index];
    return true;
}

// A password that is not to be remembered is removed: an empty value is never stored, so writing one would keep the
// old password, which would then still log in.
int saved_accounts::save(const std::string& name, const std::string& password, USERTYPE type, BOOL remember) {
    if (name.empty() || password.empty()) {
        return 0;
    }
    const std::string kept = remember ? saved_password::protect(password) : "";
    const int count = loadNumber(formatText(stored::kSavedCountFormat, type));
    int index = 0;
    while (index < count && load(formatText(stored::kSavedNameFormat, type, index)) != name) {
        ++index;
    }
    const std::string passwordKey = formatText(stored::kSavedPasswordFormat, type, index);
    if (index == count) {
        store(formatText(stored::kSavedNameFormat, type, index), name);
        store(formatText(stored::kSavedCountFormat, type), std::to_string(count + 1));
    }
    if (kept.empty()) {
        remove(passwordKey);
    } else {
        store(passwordKey, kept);
    }
    return 1;
}

int CLogin::SaveUserAccountToLocalAccounts(const std::string& name, const std::string& password, USERTYPE type,
                                           BOOL remember) {
    return saved_accounts::save(name, password, type, remember);
}

void CLogin::SaveSelfAccount(const std::string& name) {
    if (!name.empty() && name != load(stored::kAccountName)) {
        store(stored::kAccountName, name);
    }
}

int CLogin::SaveUserAccount(const std::string& name, const std::string& password, BOOL remember, BOOL useCheckedType,
                            USERTYPE type) {
    if (useCheckedType) {
        GetCheckedTypeFromLocal(type);
        if (type >= UserType::kPlatform && type <= UserType::kQuorbel) {
            type = UserType::kPlatform;
        }
    }
    SaveUserAccountToLocalAccounts(name, password, type, remember);
    SaveSelfAccount(name);
    SaveSelfUserType(type);
    InitDataUser();
    return 1;
}

void CLogin::ChangeSavedPassword(USERTYPE type, const std::string& name, const std::string& password) {
    if (std::string old; GetUserPassword(type, name, old) && !old.empty()) {
        SaveUserAccountToLocalAccounts(name, password, type, TRUE);
        InitDataUser();
    }
}

// List names.

void CLogin::SaveListName(const std::string& name, USERTYPE type) {
    if (name.empty() || type == UserType::kNone) {
        WriteLog(0, "CLogin_SaveListName");
        return;
    }
    int slot = loadNumber(formatText(stored::kListedIndexFormat, type));
    if (slot < 0 || slot >= kListSlots) {
        slot = 0;
    }
    store(listNameKey(type, slot), name);
    store(formatText(stored::kListedIndexFormat, type), std::to_string(slot + 1));
}

int CLogin::FindListName(const std::string& name, USERTYPE type) {
    if (!name.empty() && type != UserType::kNone) {
        for (int slot = 0; slot < kListSlots; ++slot) {
            if (load(listNameKey(type, slot)) == name) {
                return slot;
            }
        }
    }
    WriteLog(0, "CLogin_FindListName");
    return -1;
}

int CLogin::DeleteListName(USERTYPE type, int slot) {
    remove(listNameKey(type, slot));
    const std::string indexKey = formatText(stored::kListedIndexFormat, type);
    const auto index = static_cast<int16_t>(loadNumber(indexKey));
    if (slot < index) {
        store(indexKey, std::to_string(index - 1));
    }
    for (int next = slot + 1; next < kListSlots; ++next) {
        const std::string name = load(listNameKey(type, next));
        if (!name.empty()) {
            remove(listNameKey(type, next));
            store(listNameKey(type, next - 1), name);
        }
    }
    return 1;
}

void CLogin::LoadListName(USERTYPE type) {
    for (int slot = 0; slot < kListSlots; ++slot) {
        if (const std::string name = load(listNameKey(type, slot)); !name.empty()) {
            InsertItem(LoginKey::kUsersList, name, slot);
        }
    }
}

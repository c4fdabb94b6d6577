/*
 * Registers the game's derived class for each of seven account modules with that module's factory.
 */
#include "app/variants/account_variants.h"

#include "app/variants/eauth_ex.h"
#include "app/variants/login_ex.h"
#include "app/variants/quick_account_ex.h"
#include "app/variants/register_ex.h"
#include "app/variants/user_info_ex.h"
#include "lobby/services/module_factory.h"

// Call this before the modules are created: one that already exists keeps the type it was made
// with.
void useAccountVariants() {
    ModuleFactory<CLogin>::use<CLoginEx>();
    ModuleFactory<CEauth>::use<CEauthEx>();
    ModuleFactory<CQuickAccount>::use<CQuickAccountEx>();
    ModuleFactory<CRegister>::use<CRegisterEx>();
    ModuleFactory<CPersonalizedRegist>::use<CPersonalizedRegistEx>();
    ModuleFactory<CMobilePhoneRegist>::use<CMobilePhoneRegistEx>();
    ModuleFactory<CUserInfo>::use<CUserInfoEx>();
}

#include "app/variants/game_variants.h"

#include "app/variants/account_variants.h"

void useGameVariants() {
    useAccountVariants();
}

// Names the game's account modules to the lobby's factories.
#pragma once

void useAccountVariants();

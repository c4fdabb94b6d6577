// Turns the game on: names every variant module and root of the game to the factories that make them. The
// application registers them once, before the first module exists; tests of the plain classes do not.
#pragma once

void useGameVariants();

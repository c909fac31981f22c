#pragma once
// Turns the OBSERVER into the viewing basis of the world.
void setup_observer();

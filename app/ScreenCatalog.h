#pragma once
// Every screen of the game by name, with its layout file and path.
class ScreenLoader;
void registerGameScreens(ScreenLoader &loader);

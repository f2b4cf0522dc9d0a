#pragma once

class TGame;

// The one-time playfield setup: loads the catalogue, attaches the status
// font and creates the background, the ball and both paddles at their start
// positions. Throws when a picture is missing or broken.
void SetupPlayfield(TGame& game);

// The sprite part of the setup, on a catalogue that is already filled.
void CreatePlayfieldSprites(TGame& game);

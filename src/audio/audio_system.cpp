#include "audio/audio_system.h"

#include "audio/delete_tree.h"
#include "audio/resource_extraction.h"
#include "audio/run_folder.h"

TAudioSystem::TAudioSystem(std::function<SDL_Joystick*()> currentJoystick)
    : ForceFeedback(std::move(currentJoystick)) {}

void TAudioSystem::MakeRunFolder(TRandom& random) { RunFolder = ::MakeRunFolder(random, TempBase()); }

void TAudioSystem::ExtractResources() { Module = ::ExtractResources(RunFolder); }

void TAudioSystem::DeleteRunFolder() {
    // Without a folder of our own there is nothing to delete.
    if (!RunFolder.empty()) DeleteTree(RunFolder);
}

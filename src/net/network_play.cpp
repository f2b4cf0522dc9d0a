/*
 * Wires one shared session to the game messenger, the wizard and the match, has the application
 * poll it on every loop pass, and answers the match's user-interface calls through the
 * application, the message box, SDL and the tick callback.
 */
#include "net/network_play.h"

#include <SDL.h>

#include "net/number_text.h"
#include "platform/message_box.h"

// DXPlay1 is declared before Messenger and Match, so it is created before they take a reference to
// it.
TNetworkPlay::TNetworkPlay(TApplication& application, TGame& game, std::function<void()> directTick)
    : Application(application),
      Tick(std::move(directTick)),
      DXPlay1(std::make_shared<TDXPlay>()),
      Messenger(game, *DXPlay1, UserDecimalSeparator()),
      Wizard(application),
      Match(game, *DXPlay1, Messenger, *this) {
    // The poller holds only a weak reference, so once the session is destroyed it does nothing.
    Application.AddPoller([session = std::weak_ptr<TDXPlay>(DXPlay1)] {
        if (const auto open = session.lock()) open->Poll();
    });
}

TNetworkPlay::~TNetworkPlay() { DXPlay1->CloseSession(); }

bool TNetworkPlay::RunNetworkBranch() { return Match.RunNetworkBranch(Wizard); }

void TNetworkPlay::ShowMessage(const std::string& text) { ::ShowMessage(text); }

void TNetworkPlay::Sleep(int ms) { SDL_Delay(static_cast<Uint32>(ms)); }

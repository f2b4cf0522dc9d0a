/*
 * Keeps the match rules: scoring and the win test, naming the winner when a match ends, starting
 * local or network matches, and aborting. Each routine changes the flags shared with the frame
 * tick. RoundPending makes the next tick freeze play for FreezeMs with StatusText shown. A cleared
 * MatchRunning keeps that freeze renewed on every tick until StartMatch sets it again. Callers
 * pass Player1->Score or Player2->Score to ScorePoint, which then reads both scores for the win
 * test.
 */
#include "game/game.h"

namespace {

// A side wins at 15 or more with a lead of at least 2: 15 to 13 ends the match, while 15 to 14
// plays on until, say, 16 to 14.
constexpr int WinningScore = 15;
constexpr int WinningLead = 2;

enum EndReason { Aborted = 0, LeftWon = 1, RightWon = 2 };

}  // namespace

void TGame::ScorePoint(std::int32_t& score) {
    if (!MatchRunning) return;
    score += 1;
    // Only the host (right side remote) reports the new score to its peer.
    if (Player2->Controller == ctRemote) Session->SendScore(Player1->Score, Player2->Score);

    if (Player1->Score >= WinningScore && Player2->Score <= Player1->Score - WinningLead) {
        EndMatch(LeftWon);
        return;
    }
    if (Player2->Score >= WinningScore && Player1->Score <= Player2->Score - WinningLead) {
        EndMatch(RightWon);
        return;
    }

    // The next rally starts toward the side that won the point, at the base speed.
    BallDX = BallDX < 0 ? -1.0 : 1.0;
    BallDY = BallDY < 0 ? -1.0 : 1.0;
    BallSpeed = 2;
    // The next frame tick turns this into a FreezeMs pause with the score below shown.
    RoundPending = true;
    StatusText = std::to_string(Player1->Score) + "  " + std::to_string(Player2->Score);
    // Re-centres on the 700x350 surface, which puts the ball at (350, 175).
    Ball->Y = Surface.Height() / 2;
    Ball->X = Surface.Width() / 2;
}

void TGame::EndMatch(int reason) {
    std::string sound = "lose";
    if (reason == Aborted) {
        StatusText = "Aborted by User";
    } else {
        const TController left = Player1->Controller;
        const TController right = Player2->Controller;
        std::string name;
        if (reason == LeftWon) {
            // Left won. Against a remote right this machine is the left, so its own name is used;
            // a local pair shows "Player 1".
            if (right == ctRemote) name = Session->LocalPlayerName();
            else if (right == ctComputer) name = "You";
            else if (left == ctLocal) name = "Player 1";
            else if (right == ctLocal) name = Session->PlayerName(1);
            else name = "You";
            // The win sound plays only where the winning left side is played at this machine.
            if (left == ctLocal) sound = "won";
        } else {
            // Right won. A remote left names players-list entry 0; a local right, or a local pair,
            // shows "Player 2"; a computer right shows "Computer".
            if (left == ctRemote) name = Session->PlayerName(0);
            else if (right == ctLocal) name = "Player 2";
            else if (right == ctComputer) name = "Computer";
            else if (left == ctLocal) name = Session->PlayerName(1);
            else name = "Computer";
            if (right == ctLocal) sound = "won";
        }
        // Written before the scores are zeroed below, so the message keeps the final score.
        StatusText = name + " won with " + std::to_string(Player1->Score) + " to " + std::to_string(Player2->Score);
    }
    RoundPending = true;
    Player1->Score = 0;
    Player2->Score = 0;
    // With MatchRunning false, each frame tick pushes ResumeTick forward again, so the board stays
    // frozen on this message.
    MatchRunning = false;
    MatchOver = true;
    Sound->PlayWave(sound);
}

void TGame::StartMatch(TController left, TController right, const std::string& caption) {
    Player1->Score = 0;
    Player2->Score = 0;
    Player1->Controller = left;
    Player2->Controller = right;
    Shell->SetCaption(caption);
    StatusText = "Get Ready...";
    RoundPending = true;
    // The view is focused only when the main window is showing.
    if (Shell->MainWindowVisible()) Shell->FocusView();
    // The view's centre, not the surface's: the first serve starts a little
    // up and to the left of where later rallies start.
    Ball->X = ViewWidth / 2;
    Ball->Y = ViewHeight / 2;
    WaitingForPeer = false;
    MatchOver = false;
    MatchRunning = true;
}

void TGame::StartLocalMatch(bool twoPlayers) { StartMatch(ctLocal, twoPlayers ? ctLocal : ctComputer, Title); }

void TGame::StartNetworkMatch(bool isHost) {
    // The host plays the left paddle against a remote right side; a client mirrors this.
    if (isHost) {
        StartMatch(ctLocal, ctRemote, std::string(Title) + " HOST");
    } else {
        StartMatch(ctRemote, ctLocal, std::string(Title) + " CLIENT");
    }
}

void TGame::do_abort() {
    // A client tells its host; a host empties its players list instead.
    if (Player1->Controller == ctRemote) {
        Session->SendAbort();
    } else if (Player2->Controller == ctRemote) {
        Session->ClearPlayers();
    }
    EndMatch(Aborted);
    MatchRunning = false;
}

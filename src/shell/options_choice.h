#pragma once

#include <functional>

#include "shell/check_box.h"

// The running program as the options dialog sees and changes it.
struct TOptionsPorts {
    std::function<bool()> EffectsOn;
    std::function<void(bool on)> SetEffects;
    std::function<bool()> MusicReady;
    std::function<bool()> MusicActive;
    // Plays or stops the music to match the Music box; does nothing without
    // the music library, or when the music already matches.
    std::function<void(bool on)> ApplyMusic;
    std::function<void(int theme)> use_classic;
    // Starts the program anew in the other display mode and ends this run.
    std::function<void(bool fullScreen)> Restart;
};

// What the options dialog shows and applies: music, sound effects, the theme
// (one of three boxes) and full-screen display.
class TOptionsChoice {
public:
    explicit TOptionsChoice(TOptionsPorts ports);
    TOptionsChoice(const TOptionsChoice&) = delete;
    TOptionsChoice& operator=(const TOptionsChoice&) = delete;

    TCheckBox CheckBox1{true};  // Music
    TCheckBox CheckBox2{true};  // Sound
    TCheckBox CheckBox3{true};  // Classic
    TCheckBox CheckBox4;        // Fullscreen
    TCheckBox CheckBox5;        // Tennis
    TCheckBox CheckBox6;        // Basketball
    bool FullScreenAtOpen = false;
    bool ThemeClickBusy = false;

    // Sets Music, Sound and Fullscreen from the running program; the theme
    // boxes keep what they showed last.
    void FormShow();
    void CheckBox3Click(TCheckBox& sender);
    void Label1Click() { CheckBox4.Toggle(); }  // "Fullscreen"
    void Label2Click() { CheckBox1.Toggle(); }  // "Music" and the heading
    void Label3Click() { CheckBox2.Toggle(); }  // "Sound"
    void Label4Click() { ThemeLabelClick(CheckBox3); }  // "Classic"
    void Label6Click() { ThemeLabelClick(CheckBox5); }  // "Tennis"
    void Label7Click() { ThemeLabelClick(CheckBox6); }  // "Basketball"
    // OK: theme, sound effects, music, then the display mode; the dialog then closes.
    void SpeedButton1Click();

private:
    void ThemeLabelClick(TCheckBox& box);

    TOptionsPorts Ports;
};

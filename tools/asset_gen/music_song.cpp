/*
 * Builds the background-music module from fixed header values, the composed patterns played once
 * each in composed order, empty padding patterns and the instruments.
 */
#include "music_song.h"

#include <stdexcept>

#include "music_instruments.h"
#include "music_score.h"

namespace {

constexpr int kPatternSlots = 34;
constexpr std::uint16_t kTicksPerRow = 3;
constexpr std::uint16_t kBeatsPerMinute = 125;

}  // namespace

XmModule ComposeSong() {
    XmModule song;
    song.Name = "Zelto for Marvix 6";
    song.TrackerName = "zelto_asset_gen";
    song.Channels = kMusicChannels;
    song.Speed = kTicksPerRow;
    song.Bpm = kBeatsPerMinute;
    song.RestartPosition = 0;
    song.Patterns = ComposeScore();
    // Position i plays pattern i.
    for (std::size_t i = 0; i < song.Patterns.size(); ++i) {
        song.Order.push_back(static_cast<std::uint8_t>(i));
    }
    // The slots after the played patterns stay empty.
    if (song.Patterns.size() > kPatternSlots) {
        throw std::runtime_error("music: the score needs more patterns than the module has slots");
    }
    // After the check this only appends; 27 composed patterns, say, gain 7 empty ones with the
    // module's channel count.
    song.Patterns.resize(kPatternSlots, XmPattern(kMusicPatternRows, kMusicChannels));
    song.Instruments = MakeMusicInstruments();
    return song;
}

/*
 * Writes each generated recording into dir as an 8-bit WAV named after it, then the composed song
 * as sound.xm. A runtime_error is thrown at the first file that cannot be written.
 */
#include <fstream>
#include <stdexcept>

#include "audio_recordings.h"
#include "generators.h"
#include "music_song.h"
#include "wav_writer.h"
#include "xm_writer.h"

namespace {

void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check makes a failed final flush count as a write error.
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace

void GenerateAudio(const std::string& dir) {
    for (const Recording& recording : MakeRecordings()) {
        WriteFile(dir + "/" + recording.Name + ".wav", EncodeWav8(recording.Samples, kRecordingSampleRate));
    }
    WriteFile(dir + "/sound.xm", EncodeXm(ComposeSong()));
}

// Writes 16-bit PCM samples as a WAV file.
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Interleaved samples of `channels` channels at `sampleRate` frames a second. False, with the
// reason in error, when the file cannot be written.
bool WriteWav(const QString& path, const std::vector<qint16>& samples, int sampleRate, int channels, QString& error);

/*
 * Encodes samples to a mono Ogg Vorbis file and decodes such a file back. `writeOgg` feeds an
 * `Encoder` block by block; after each block `drain` moves finished packets into the Ogg stream,
 * and `writePages` moves finished pages to the file. The three header packets must come before any
 * audio, and an empty write must close the stream. `readOgg` goes the other way through vorbisfile
 * and shares only the block size.
 */
#include "ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace chaman::sounds {

namespace {

/// A fixed stream number keeps the files the same from one run to the next.
constexpr int streamSerial = 0x43484d4e;
constexpr int block = 1024;

// Without `flush` only pages that are full enough come out, which keeps the overhead low; with it,
// whatever is waiting is forced out as a page.
void writePages(std::ofstream& file, ogg_stream_state& stream, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        file.write(reinterpret_cast<const char*>(page.header), page.header_len);
        file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

// Owns the whole libvorbis and libogg state for one file. The parts are set up in order of
// dependence and cleared in reverse, since `dsp` keeps a pointer to `info`; a copy would point
// into the old object and clear the same memory twice.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block vorbisBlock{};
    ogg_stream_state stream{};

    explicit Encoder(float quality) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, sampleRate, quality) != 0) {
            // The destructor does not run when a constructor throws, so `info` is cleared here.
            vorbis_info_clear(&info);
            throw std::runtime_error("Vorbis refuses this rate or quality");
        }
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, "ENCODER", "chaman sound generator");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &vorbisBlock);
        ogg_stream_init(&stream, streamSerial);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&vorbisBlock);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // Must run after each `vorbis_analysis_wrote`. One write may complete no block, or several, so
    // each loop runs until its source is empty.
    void drain(std::ofstream& file) {
        while (vorbis_analysis_blockout(&dsp, &vorbisBlock) == 1) {
            vorbis_analysis(&vorbisBlock, nullptr);
            vorbis_bitrate_addblock(&vorbisBlock);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(file, stream, false);
            }
        }
    }
};

} // namespace

void writeOgg(const std::filesystem::path& path, const Samples& samples, float quality) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
    Encoder encoder(quality);
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    // The flush ends the header pages here, because Vorbis audio must begin on a fresh page.
    writePages(file, encoder.stream, true);

    for (std::size_t start = 0; start < samples.size(); start += block) {
        const std::size_t count = std::min<std::size_t>(block, samples.size() - start);
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, block);
        std::copy_n(samples.begin() + static_cast<long>(start), count, buffer[0]);
        // `count` is never 0 in this loop, which matters because 0 means the end. For 2500 samples
        // the writes are 1024, 1024 and 452.
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        encoder.drain(file);
    }
    // Marks the end of the stream, so the encoder releases its last blocks and records the true
    // length.
    vorbis_analysis_wrote(&encoder.dsp, 0);
    encoder.drain(file);
    writePages(file, encoder.stream, true);
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

Samples readOgg(const std::filesystem::path& path) {
    OggVorbis_File vorbis;
    if (ov_fopen(path.c_str(), &vorbis) != 0) {
        throw std::runtime_error("cannot decode " + path.string());
    }
    Samples samples;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        const long count = ov_read_float(&vorbis, &pcm, block, &section);
        // Zero is the end of the file and a negative count an error; both stop the reading and
        // keep what was decoded so far.
        if (count <= 0) {
            break;
        }
        samples.insert(samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&vorbis);
    return samples;
}

} // namespace chaman::sounds

#include "vidlay/OpenGL/JPEGFileCheck.h"

#include <cstdint>

namespace YarrimVidlay
{
namespace
{
const int noMarker = -1;
const int startOfImage = 0xD8;
const int endOfImage = 0xD9;
const int startOfScan = 0xDA;
const int quantisationTables = 0xDB;
const int huffmanTables = 0xC4;
const int restartInterval = 0xDD;
const int comment = 0xFE;

// Reads the segments before the first scan as SOIL's decoder does: bytes
// past the end read as 0, and a segment it skips is skipped by its length
// even where that length is too short.
class SegmentWalk
{
public:
    SegmentWalk(const unsigned char* contents, unsigned long size)
        : contents(contents)
        , size(size)
    {
    }

    bool atEnd() const { return at >= static_cast<std::int64_t>(size); }

    int byte()
    {
        const int value = at >= 0 && !atEnd() ? contents[at] : 0;
        at += 1;
        return value;
    }

    int number()
    {
        const int high = byte();
        return (high << 8) | byte();
    }

    void skip(std::int64_t bytes) { at += bytes; }

    // The next marker, past any fill bytes; noMarker where no 0xFF stands.
    int marker()
    {
        int value = byte();
        if (value != 0xFF)
            return noMarker;
        while (value == 0xFF)
            value = byte();
        return value;
    }

private:
    const unsigned char* contents;
    unsigned long size;
    std::int64_t at = 0;
};

// The tables and frame the segments so far have defined.
struct Definitions
{
    bool quantisation[4] = {};
    bool huffman[2][4] = {};   // DC, AC
    int componentCount = 0;
    int componentIds[4] = {};
    int componentTables[4] = {};
};

bool isFrame(int marker)
{
    return marker == 0xC0 || marker == 0xC1;
}

// A segment other than a frame or a scan, as SOIL's decoder reads it;
// false where the decoder gives up on the file.
bool readSegment(SegmentWalk& walk, int marker, Definitions& defined)
{
    if (marker == huffmanTables)
    {
        int left = walk.number() - 2;
        while (left > 0)
        {
            const int kind = walk.byte();
            const int tableClass = kind >> 4, table = kind & 15;
            if (tableClass > 1 || table > 3)
                return false;
            int codes = 0;
            for (int length = 0; length < 16; ++length)
                codes += walk.byte();
            walk.skip(codes);
            left -= 17 + codes;
            defined.huffman[tableClass][table] = true;
        }
        return left == 0;
    }
    if (marker == quantisationTables)
    {
        int left = walk.number() - 2;
        while (left > 0)
        {
            const int kind = walk.byte();
            if ((kind >> 4) != 0 || (kind & 15) > 3)
                return false;
            walk.skip(64);
            left -= 65;
            defined.quantisation[kind & 15] = true;
        }
        return left == 0;
    }
    if (marker == restartInterval)
    {
        if (walk.number() != 4)
            return false;
        walk.number();
        return true;
    }
    if ((marker >= 0xE0 && marker <= 0xEF) || marker == comment)
    {
        walk.skip(walk.number() - 2);
        return true;
    }
    return false;
}

bool readFrame(SegmentWalk& walk, Definitions& defined)
{
    // The length, the sample precision, the height and the width.
    walk.number();
    walk.byte();
    walk.number();
    walk.number();
    // Then each component's id, sampling factors and quantisation table.
    defined.componentCount = walk.byte();
    if (defined.componentCount != 1 && defined.componentCount != 3)
        return false;
    for (int i = 0; i < defined.componentCount; ++i)
    {
        defined.componentIds[i] = walk.byte();
        walk.byte();
        defined.componentTables[i] = walk.byte();
        if (defined.componentTables[i] > 3)
            return false;
    }
    return true;
}

std::string scanRefusal(SegmentWalk& walk, const Definitions& defined)
{
    // The length, then each component's id and its two Huffman tables.
    walk.number();
    const int count = walk.byte();
    for (int i = 0; i < count; ++i)
    {
        const int id = walk.byte();
        const int tables = walk.byte();
        int which = 0;
        while (which < defined.componentCount && defined.componentIds[which] != id)
            ++which;
        const int dc = tables >> 4, ac = tables & 15;
        // The decoder gives up on these itself.
        if (which == defined.componentCount || dc > 3 || ac > 3)
            return "";
        if (!defined.quantisation[defined.componentTables[which]])
            return "its scan uses a quantisation table the file does not define before it";
        if (!defined.huffman[0][dc] || !defined.huffman[1][ac])
            return "its scan uses a Huffman table the file does not define before it";
    }
    return "";
}
}

std::string jpegRefusal(const unsigned char* contents, unsigned long size)
{
    SegmentWalk walk(contents, size);
    if (walk.marker() != startOfImage)
        return "";
    Definitions defined;
    // Before the frame the decoder looks past stray bytes for the next marker.
    int marker = walk.marker();
    while (!isFrame(marker))
    {
        if (!readSegment(walk, marker, defined))
            return "";
        marker = walk.marker();
        while (marker == noMarker)
        {
            if (walk.atEnd())
                return "";
            marker = walk.marker();
        }
    }
    if (!readFrame(walk, defined))
        return "";
    for (marker = walk.marker(); marker != endOfImage; marker = walk.marker())
    {
        if (marker == startOfScan)
            return scanRefusal(walk, defined);
        if (!readSegment(walk, marker, defined))
            return "";
    }
    return "";
}
}

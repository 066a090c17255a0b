#pragma once

namespace YarrimVidlay
{
// Image file contents decoded by a current stb_image into 8-bit texels
// with the file's own channel count.
class DecodedImage
{
public:
    DecodedImage();
    ~DecodedImage();
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;

    // Reads the header alone; false when it is not an image stb_image reads.
    static bool readSize(const unsigned char* contents, unsigned long size, int& width, int& height, int& channels);
    // Bytes of a sample as decoding first makes it: 4 for HDR (floats), 2
    // for 16-bit files, else 1.
    static int sampleBytes(const unsigned char* contents, unsigned long size);
    // False when the contents do not decode.
    bool decode(const unsigned char* contents, unsigned long size);

    const unsigned char* texels() const;
    int width() const;
    int height() const;
    int channels() const;

private:
    unsigned char* pixels;
    int imageWidth;
    int imageHeight;
    int imageChannels;
};
}

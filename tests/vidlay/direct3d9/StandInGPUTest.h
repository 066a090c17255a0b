#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/keel/BinaryData.h"
#include "platform/direct3d9/DdsFile.h"
#include "platform/direct3d9/StandInFixture.h"
#include "vidlay/IVidlayRenderable.h"
#include "vidlay/VidlayMATRIX.h"
#include "vidlay/VidlaySurface.h"
#include "vidlay/direct3d9/Direct3D9GPU.h"
#include "vidlay/direct3d9/Direct3D9ResourceFactory.h"

// A Direct3D 9 GPU with its resource factory on the default stand-in
// machine; device is the GPU's own.
class StandInGPUTest : public StandInFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(StandInFixture::SetUp());
        testing::internal::CaptureStdout();
        gpu = new YarrimVidlay::Direct3D9GPU(direct3D, 800, 600, 0);
        factory = new YarrimVidlay::Direct3D9ResourceFactory(gpu);
        testing::internal::GetCapturedStdout();
        gpu->setResourceFactory(factory);
        device = *gpu->getDevice();
        ASSERT_NE(nullptr, device);
        clearLog();
    }

    void TearDown() override
    {
        delete factory;
        delete gpu;
        // The GPU has released its device.
        device = nullptr;
        StandInFixture::TearDown();
    }

    // Makes the texture from the file, which the test keeps to its end.
    void createFrom(YarrimVidlay::IVidlayTexture* texture, std::vector<unsigned char> file)
    {
        files.push_back(std::move(file));
        YarrimKeel::BinaryData data;
        data.setContent(files.back().data());
        data.setContentSize(files.back().size());
        texture->create(&data);
    }

    // A 2D texture of the factory made from a DDS file of that size.
    YarrimVidlay::IVidlayTexture* texture(unsigned int width = 4, unsigned int height = 4)
    {
        YarrimVidlay::IVidlayTexture* made = factory->createTexture2D();
        createFrom(made, ddsFile(width, height));
        return made;
    }

    YarrimVidlay::Direct3D9GPU* gpu = nullptr;
    YarrimVidlay::Direct3D9ResourceFactory* factory = nullptr;
    std::vector<std::vector<unsigned char>> files;
};

// Drawn as the scene engine's models are: its vertex input recorded once
// in a render buffer, replayed before its surface is drawn.
class RecordedRenderable : public YarrimVidlay::IVidlayRenderable
{
public:
    RecordedRenderable(YarrimVidlay::IVidlayGPU* gpu, YarrimVidlay::IVidlayTexture* colorMap, unsigned int vertexCount,
                       unsigned int indexCount)
        : gpu(gpu)
        , vertexData(vertexCount * 36, 0)
        , indexData(indexCount, 0)
    {
        YarrimVidlay::IVidlayResourceFactory* factory = gpu->getResourceFactory();
        vertices = factory->createVertexBuffer();
        vertices->create(vertexCount * 36);
        vertices->fill(vertexData.data());
        indices = factory->createIndexBuffer();
        indices->create(indexCount * 2);
        indices->fill(indexData.data());
        const YarrimVidlay::_VidlayVERTEXELEMENT elements[] = {
            {0, 0, 2, 0, 0, 0}, {0, 12, 2, 0, 3, 0}, {0, 24, 2, 0, 5, 0}, {0xFF, 0, 17, 0, 0, 0}};
        gpu->CreateVertexDeclaration(elements, declaration);

        renderbuffer = factory->createRenderbuffer();
        renderbuffer->startRecording();
        gpu->SetVertexBuffer(vertices);
        gpu->SetIndexBuffer(indices);
        gpu->SetVertexDeclartion(declaration);
        renderbuffer->endRecording();

        surface.indexCount = indexCount;
        surface.vertexCount = vertexCount;
        parameters[0].value = colorMap ? colorMap->get() : nullptr;
        parameters[3].value = &world;
        world.getComponents()[12] = static_cast<float>(vertexCount);
    }

    ~RecordedRenderable() override { reinterpret_cast<IDirect3DVertexDeclaration9*>(declaration)->Release(); }

    void render() override
    {
        gpu->setRenderbuffer(renderbuffer);
        if (onDraw)
            onDraw();
        gpu->drawSurface(&surface);
    }

    // Four records, reported as three, as the models do.
    void getEffectParameter(YarrimVidlay::VidlayEffectParameter*& records, unsigned int& count) override
    {
        records = parameters;
        count = 3;
    }

    YarrimVidlay::VidlayMATRIX* getWorldMatrix() override { return &world; }

    YarrimVidlay::IVidlayGPU* gpu;
    std::vector<unsigned char> vertexData;
    std::vector<unsigned short> indexData;
    YarrimVidlay::IVidlayVertexbuffer* vertices = nullptr;
    YarrimVidlay::IVidlayIndexbuffer* indices = nullptr;
    YarrimVidlay::IVidlayVertexDeclaration* declaration = nullptr;
    YarrimVidlay::IVidlayRenderbuffer* renderbuffer = nullptr;
    YarrimVidlay::VidlaySurface surface;
    YarrimVidlay::VidlayEffectParameter parameters[4];
    YarrimVidlay::VidlayMATRIX world;
    // Called after the vertex input is replayed, before the draw.
    std::function<void()> onDraw;
};

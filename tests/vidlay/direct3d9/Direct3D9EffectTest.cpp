#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "vidlay/direct3d9/Direct3D9EffectPassFullscreenQuad.h"
#include "vidlay/direct3d9/Direct3D9Renderable.h"
#include "vidlay/direct3d9/Direct3D9Rendertarget.h"
#include "vidlay/direct3d9/StandInGPUTest.h"

using namespace YarrimVidlay;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using YarrimD3D9::StandIn;

namespace
{

// Declares the names the tests bind to: two matrices, one texture for the renderables and two for
// render target textures. The three passes leave room for pass indices 0 to 2.
const char* const threePassEffect = "float4x4 matViewProj : VIEWPROJECTION;\n"
                                    "float4x4 matWorld : WORLD;\n"
                                    "texture ColorMap;\n"
                                    "texture Shadow;\n"
                                    "texture Glow;\n"
                                    "technique Main { pass P0 { } pass P1 { } pass P2 { } }\n";

// Copies the bytes instead of casting the pointer, which avoids alignment and aliasing trouble.
// Bytes left over after the last whole float are dropped: 64 bytes give 16 values.
std::vector<float> floatsOf(const std::vector<unsigned char>& bytes)
{
    std::vector<float> values(bytes.size() / sizeof(float));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(float));
    return values;
}

std::vector<float> floatsOf(const VidlayMATRIX& matrix)
{
    return std::vector<float>(matrix.getComponents(), matrix.getComponents() + 16);
}

}   // namespace

// Keeps the effect under test together with the objects it refers to. The tests create further
// passes, targets and effects through the factory and do not delete them themselves.
class Direct3D9EffectTest : public StandInGPUTest
{
protected:
    void SetUp() override
    {
        // Has to come first, because compile needs the factory that the base fixture provides.
        StandInGPUTest::SetUp();
        effect = compile(threePassEffect);
        native = static_cast<ID3DXEffect*>(effect->get());
        // A fatal failure here makes GoogleTest skip the test body, which would otherwise work
        // with a null effect.
        ASSERT_NE(nullptr, native);
        effect->setCameraMatrix(&camera);
        // Compiling and setting up make calls of their own, and the tests compare whole logs, so
        // those calls must be gone first.
        clearLog();
    }

    // Builds an effect from text in memory and returns it even if compilation fails, in which case
    // its get() is null. The text goes through a member because setContent wants a writable
    // buffer, and the size leaves out the terminating zero.
    IVidlayEffect* compile(std::string text)
    {
        source = text;
        YarrimKeel::BinaryData file;
        file.setContent(&source[0]);
        file.setContentSize(source.size());
        IVidlayEffect* made = factory->createEffect();
        made->Name("effects/test.fx");
        made->create(&file);
        return made;
    }

    // create takes its description through a pointer of an unrelated type, so the object behind
    // the cast must really be a Direct3D9Rendertarget::Description. It is a local variable and is
    // gone once this method returns.
    IVidlayRendertarget* rendertarget()
    {
        IVidlayRendertarget* target = factory->createRendertarget();
        Direct3D9Rendertarget::Description description = {800, 600, D3DFMT_X8R8G8B8};
        target->create(reinterpret_cast<YarrimKeel::IBinaryData*>(&description));
        return target;
    }

    // The downcast holds because the targets passed in come from the Direct3D 9 factory.
    static IDirect3DSurface9* surfaceOf(IVidlayRendertarget* target)
    {
        return static_cast<Direct3D9Rendertarget*>(target)->getSurface();
    }

    // The texture handle is not the texture but the address of the pointer to it, hence the cast
    // to a pointer to a pointer and the dereference.
    static IDirect3DTexture9* textureOf(IVidlayRendertarget* target)
    {
        return *reinterpret_cast<IDirect3DTexture9**>(target->getTextureHandle());
    }

    // The calls one renderable's draw makes within a pass.
    std::vector<std::string> drawCalls(RecordedRenderable& renderable, const std::string& draw)
    {
        // The order matters: values changed inside a running D3DX pass reach the device at
        // CommitChanges, so the commit has to follow both values and precede the draw.
        return {"SetTexture ColorMap " + label(renderable.parameters[0].value), "SetValue matWorld", "CommitChanges",
                "Apply " + label(renderable.renderbuffer->get()), draw};
    }

    // Holds the text of the latest compile call; the next one overwrites it.
    std::string source;
    IVidlayEffect* effect = nullptr;
    ID3DXEffect* native = nullptr;
    // The effect reads this object again at each render, so a test may change it in place.
    VidlayMATRIX camera;
};

TEST_F(Direct3D9EffectTest, OneFrameOfTwoPassesAndTwoRenderables)
{
    IVidlayEffectPass* first = effect->createPass();
    IVidlayEffectPass* second = effect->createPass();
    IVidlayRendertarget* shadow = rendertarget();
    IVidlayRendertarget* glow = rendertarget();
    // The first pass draws into shadow while sampling glow, and the second samples shadow. Shadow
    // thus has to stop being the render target before the second pass uses it as a texture.
    first->addRendertarget(shadow);
    char glowName[] = "Glow";
    first->addRendertargetTexture(glow->getTextureHandle(), glowName);
    char shadowName[] = "Shadow";
    second->addRendertargetTexture(shadow->getTextureHandle(), shadowName);

    // Different sizes make the draws distinguishable in the log: 4 vertices with 6 indices are two
    // triangles, 3 with 3 are one.
    RecordedRenderable r(gpu, texture(), 4, 6);
    RecordedRenderable s(gpu, texture(), 3, 3);
    effect->addRenderable(&r);
    effect->addRenderable(&s);
    std::vector<std::vector<float>> worldAtDraw;
    std::vector<void*> colorMapAtDraw;
    std::vector<IDirect3DSurface9*> targetAtDraw;
    // The callbacks run in the middle of a draw, so they capture what is in force at that moment;
    // after the frame just the last values would be left.
    for (RecordedRenderable* renderable : {&r, &s})
        renderable->onDraw = [&]
        {
            worldAtDraw.push_back(floatsOf(StandIn::effectValue(native, "matWorld")));
            colorMapAtDraw.push_back(StandIn::effectTexture(native, "ColorMap"));
            targetAtDraw.push_back(StandIn::renderTarget(device, 0));
        };
    // Nothing has been bound yet, so slot 0 still holds the back buffer.
    IDirect3DSurface9* backBuffer = StandIn::renderTarget(device, 0);
    clearLog();

    gpu->Clear(0, 0, 0, 1.0f, 0);
    gpu->BeginScene();
    effect->render();
    gpu->EndScene();
    gpu->Present();

    // The camera matrix is set once, before the first pass, and not again for the second. Inside a
    // pass the targets come first, then the textures, then the renderables.
    std::vector<std::string> expected = {"Clear 0 null 7 0x00000000 1 0",
                                         "BeginScene",
                                         "Begin",
                                         "SetValue matViewProj",
                                         "BeginPass 0",
                                         "CommitChanges",
                                         "SetRenderTarget 0 " + label(surfaceOf(shadow)),
                                         "SetValue Glow " + label(textureOf(glow))};
    auto append = [&expected](const std::vector<std::string>& calls)
    { expected.insert(expected.end(), calls.begin(), calls.end()); };
    append(drawCalls(r, "DrawIndexedPrimitive 4 0 0 4 0 2"));
    append(drawCalls(s, "DrawIndexedPrimitive 4 0 0 3 0 1"));
    // The second pass names no target: it draws on screen, not into the
    // shadow target it samples.
    append({"EndPass", "BeginPass 1", "CommitChanges", "GetBackBuffer 0 0 0 -> " + label(backBuffer),
            "SetRenderTarget 0 " + label(backBuffer), "SetValue Shadow " + label(textureOf(shadow))});
    append(drawCalls(r, "DrawIndexedPrimitive 4 0 0 4 0 2"));
    append(drawCalls(s, "DrawIndexedPrimitive 4 0 0 3 0 1"));
    // No target change follows End, because the second pass has already put the back buffer in
    // slot 0.
    append({"EndPass", "End", "EndScene", "Present"});
    EXPECT_EQ(expected, log());
    // Two draws per pass: entries 0 and 1 come from the first pass, 2 and 3 from the second.
    EXPECT_EQ((std::vector<IDirect3DSurface9*>{surfaceOf(shadow), surfaceOf(shadow), backBuffer, backBuffer}),
              targetAtDraw);

    // Each renderable is drawn with its own values in force.
    ASSERT_EQ(4u, worldAtDraw.size());
    // The world matrices are checked in the first pass and the textures in the second, so the
    // index is 2 * pass + renderable.
    EXPECT_EQ(floatsOf(r.world), worldAtDraw[0]);
    EXPECT_EQ(floatsOf(s.world), worldAtDraw[1]);
    EXPECT_EQ(r.parameters[0].value, colorMapAtDraw[2]);
    EXPECT_EQ(s.parameters[0].value, colorMapAtDraw[3]);
    EXPECT_EQ(backBuffer, StandIn::renderTarget(device, 0)) << "the next frame draws on screen";
}

TEST_F(Direct3D9EffectTest, EffectWithoutPassesSetsTheCameraAndEnds)
{
    effect->render();
    // The camera is set between Begin and End even though no pass makes use of it.
    EXPECT_EQ((std::vector<std::string>{"Begin", "SetValue matViewProj", "End"}), log());
}

TEST_F(Direct3D9EffectTest, PassesWithoutRenderablesAreBegunCommittedAndEnded)
{
    effect->createPass();
    effect->createPass();
    effect->render();
    // No target was bound before and neither pass names one, so the back buffer is not fetched or
    // bound at all.
    EXPECT_EQ((std::vector<std::string>{"Begin", "SetValue matViewProj", "BeginPass 0", "CommitChanges", "EndPass",
                                        "BeginPass 1", "CommitChanges", "EndPass", "End"}),
              log());
}

TEST_F(Direct3D9EffectTest, PassesAreNumberedOverBothKindsAndOnlyOrdinaryOnesRun)
{
    effect->createPass();
    // The quad pass takes index 1 from the same count, so the next ordinary pass gets 2. Numbering
    // the kinds separately would run the wrong pass of the effect.
    IVidlayEffectPass* quad = effect->createPassFullscreenQuad();
    effect->createPass();
    EXPECT_EQ(1, static_cast<Direct3D9EffectPass*>(quad)->index());
    effect->render();
    std::vector<std::string> calls = log();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "BeginPass 0"));
    EXPECT_EQ(0, std::count(calls.begin(), calls.end(), "BeginPass 1"));
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "BeginPass 2"));
}

TEST_F(Direct3D9EffectTest, FullscreenQuadPassDrawsTheSharedQuadOnly)
{
    // Added to the effect to show that a quad pass leaves the effect's renderables alone.
    RecordedRenderable model(gpu, nullptr, 3, 3);
    RecordedRenderable quad(gpu, nullptr, 4, 6);
    effect->addRenderable(&model);
    IVidlayEffectPass* pass = effect->createPassFullscreenQuad();
    gpu->BeginScene();
    clearLog();
    // Called on the pass itself, since the effect's render passes over quad passes.
    pass->render();
    EXPECT_TRUE(log().empty()) << "no quad set";
    // The quad is set on the class, not on one pass, so it is shared by all quad passes.
    Direct3D9EffectPassFullscreenQuad::FullscreenQuad(&quad);
    pass->render();
    // The shared pointer must be cleared before the local quad is destroyed, or later tests in
    // this process would find it dangling.
    Direct3D9EffectPassFullscreenQuad::FullscreenQuad(nullptr);
    EXPECT_EQ(
        (std::vector<std::string>{"Apply " + label(quad.renderbuffer->get()), "DrawIndexedPrimitive 4 0 0 4 0 2"}),
        log());
    gpu->EndScene();
}

TEST_F(Direct3D9EffectTest, RendertargetsAreBoundFromIndexZeroInEveryPassAndTheBackBufferComesBack)
{
    IVidlayRendertarget* a = rendertarget();
    IVidlayRendertarget* b = rendertarget();
    IVidlayRendertarget* c = rendertarget();
    IVidlayEffectPass* first = effect->createPass();
    // The order of adding decides the slot: a goes to 0 and b to 1. The count starts again at 0 in
    // the next pass, so c replaces a.
    first->addRendertarget(a);
    first->addRendertarget(b);
    effect->createPass()->addRendertarget(c);
    IDirect3DSurface9* backBuffer = StandIn::renderTarget(device, 0);
    clearLog();

    effect->render();
    // The second pass draws into c alone: b, bound at 1 by the first, is unbound.
    EXPECT_EQ(
        (std::vector<std::string>{
            "Begin", "SetValue matViewProj", "BeginPass 0", "CommitChanges", "SetRenderTarget 0 " + label(surfaceOf(a)),
            "SetRenderTarget 1 " + label(surfaceOf(b)), "EndPass", "BeginPass 1", "CommitChanges",
            "SetRenderTarget 1 null", "SetRenderTarget 0 " + label(surfaceOf(c)), "EndPass", "End",
            "GetBackBuffer 0 0 0 -> " + label(backBuffer), "SetRenderTarget 0 " + label(backBuffer)}),
        log());
    // The last pass left c in slot 0, so after End the effect fetches the back buffer and binds it
    // again. Without that, the next frame would be drawn into c.
    EXPECT_EQ(backBuffer, StandIn::renderTarget(device, 0));
    EXPECT_EQ(nullptr, StandIn::renderTarget(device, 1));
}

TEST_F(Direct3D9EffectTest, RendertargetTexturesAreBoundUnderTheirOwnNames)
{
    IVidlayRendertarget* shadow = rendertarget();
    IVidlayRendertarget* glow = rendertarget();
    IVidlayEffectPass* pass = effect->createPass();
    std::string shadowName = "Shadow";
    std::string glowName = "Glow";
    pass->addRendertargetTexture(shadow->getTextureHandle(), &shadowName[0]);
    pass->addRendertargetTexture(glow->getTextureHandle(), &glowName[0]);
    // The new text has the same six letters' length, so it overwrites the buffer in place. A pass
    // that had kept the pointer would now look for the wrong name.
    shadowName = "Gone!!";
    effect->render();
    EXPECT_EQ(static_cast<void*>(textureOf(shadow)), StandIn::effectTexture(native, "Shadow")) << "the name was copied";
    EXPECT_EQ(static_cast<void*>(textureOf(glow)), StandIn::effectTexture(native, "Glow"));
    std::vector<std::string> calls = log();
    // Searches the log for calls marked as failed, since a texture set under a wrong name could
    // otherwise go unnoticed.
    EXPECT_EQ(0, std::count_if(calls.begin(), calls.end(),
                               [](const std::string& call) { return call.find("(failed)") != std::string::npos; }));
}

TEST_F(Direct3D9EffectTest, SeventeenthRendertargetTextureIsRefused)
{
    IVidlayEffectPass* pass = effect->createPass();
    IVidlayRendertarget* target = rendertarget();
    char name[] = "Shadow";
    // Sixteen entries fill the pass. Repeating the same texture and name is allowed and takes a
    // new entry each time, which is why 16 SetValue calls are expected below.
    for (int i = 0; i < 16; ++i)
        pass->addRendertargetTexture(target->getTextureHandle(), name);
    // The entry too many has its own name, so that its absence can be seen in the effect: Glow
    // stays null.
    char other[] = "Glow";
    CaptureStdout();
    pass->addRendertargetTexture(target->getTextureHandle(), other);
    const std::string out = GetCapturedStdout();
    // The refusal is reported in exactly one line on standard output.
    EXPECT_EQ(1, std::count(out.begin(), out.end(), '\n')) << out;
    effect->render();
    std::vector<std::string> calls = log();
    EXPECT_EQ(16, std::count(calls.begin(), calls.end(), "SetValue Shadow " + label(textureOf(target))));
    EXPECT_EQ(nullptr, StandIn::effectTexture(native, "Glow"));
}

TEST_F(Direct3D9EffectTest, RenderableAddedTwiceIsDrawnTwiceUntilRemoved)
{
    RecordedRenderable model(gpu, nullptr, 3, 3);
    effect->createPass();
    effect->addRenderable(&model);
    effect->addRenderable(&model);
    // The draws need an open scene, as Direct3D 9 accepts them just between BeginScene and
    // EndScene.
    gpu->BeginScene();
    // Empties the log before it renders, so the result counts the draws of one render and not
    // those of earlier ones.
    auto draws = [this]
    {
        clearLog();
        effect->render();
        std::vector<std::string> calls = log();
        return std::count(calls.begin(), calls.end(), "DrawIndexedPrimitive 4 0 0 3 0 1");
    };
    EXPECT_EQ(2, draws());
    // Removes one of the two entries, not both, so one draw is left.
    effect->removeRenderable(&model);
    EXPECT_EQ(1, draws());
    // Brings the list back to two entries before clearing, so that the clear has to remove more
    // than one.
    effect->addRenderable(&model);
    effect->clearRenderables();
    EXPECT_EQ(0, draws());
    gpu->EndScene();
}

namespace
{

// Hands out an array of exactly records entries and reports count.
class ShortRenderable : public RecordedRenderable
{
public:
    // The array length and the reported count are set apart from each other, so a test can make
    // them disagree.
    ShortRenderable(IVidlayGPU* gpu, std::size_t records, unsigned int count)
        : RecordedRenderable(gpu, nullptr, 3, 3)
        , held(records)
        , reported(count)
    {
        // Record 3 carries the world matrix and exists just when there are at least four records;
        // writing it to a shorter array would go out of bounds.
        if (records > 3)
            held[3].value = &world;
    }

    void getEffectParameter(VidlayEffectParameter*& records, unsigned int& count) override
    {
        // An empty vector may still return a pointer that is not null, so null is given
        // explicitly.
        records = held.empty() ? nullptr : held.data();
        count = reported;
    }

    std::vector<VidlayEffectParameter> held;
    unsigned int reported;
};

}   // namespace

TEST_F(Direct3D9EffectTest, ParametersAreReadOnlyAsFarAsTheArrayHoldsThem)
{
    struct Case
    {
        std::size_t records;
        unsigned int count;
        std::vector<std::string> calls;
    };
    const std::string draw = "DrawIndexedPrimitive 4 0 0 3 0 1";
    // The count acts as the index of the last record: count 0 still reads record 0, and count 3
    // with four records reaches the matrix in record 3. With count 2 the matrix is not looked for.
    // In the first case the array is null, so its count of 3 must be ignored.
    const Case cases[] = {
        {0, 3, {"CommitChanges", draw}},
        {1, 0, {"SetTexture ColorMap null", "CommitChanges", draw}},
        {3, 2, {"SetTexture ColorMap null", "CommitChanges", draw}},
        {4, 3, {"SetTexture ColorMap null", "SetValue matWorld", "CommitChanges", draw}},
    };
    effect->createPass();
    gpu->BeginScene();
    for (const Case& c : cases)
    {
        ShortRenderable renderable(gpu, c.records, c.count);
        // The renderable of the previous round no longer exists, so its pointer has to leave the
        // effect before the next render.
        effect->clearRenderables();
        effect->addRenderable(&renderable);
        clearLog();
        effect->render();
        // Four calls come before the renderable's own: Begin, the camera matrix, BeginPass and the
        // pass's commit. EndPass and End follow, hence the offsets 4 and 2 used below.
        std::vector<std::string> calls = log();
        // The renderable's own calls lie between the pass's commit and its end.
        std::vector<std::string> drawn(calls.begin() + 4, calls.end() - 2);
        // Drops the buffer binding, whose label differs from one renderable to the next and says
        // nothing about the parameters.
        drawn.erase(std::remove_if(drawn.begin(), drawn.end(),
                                   [](const std::string& call) { return call.rfind("Apply ", 0) == 0; }),
                    drawn.end());
        EXPECT_EQ(c.calls, drawn) << c.records << " records, count " << c.count;
    }
    gpu->EndScene();
}

TEST_F(Direct3D9EffectTest, Direct3D9RenderableIsGivenItsValuesButDrawsNothing)
{
    class Drawless : public Direct3D9Renderable
    {
    public:
        void getEffectParameter(VidlayEffectParameter*& records, unsigned int& count) override
        {
            // Four records with a count of 3, the index of the last one.
            records = parameters;
            count = 3;
        }
        VidlayMATRIX* getWorldMatrix() override { return &world; }

        VidlayEffectParameter parameters[4];
        VidlayMATRIX world;
    } drawless;
    // Makes record 3 point to the object's own matrix. The other records keep their null values,
    // hence the null texture in the log.
    drawless.parameters[3].value = &drawless.world;
    effect->createPass();
    effect->addRenderable(&drawless);
    effect->render();
    // The second CommitChanges shows that the values are set and committed although no draw
    // follows.
    EXPECT_EQ(
        (std::vector<std::string>{"Begin", "SetValue matViewProj", "BeginPass 0", "CommitChanges",
                                  "SetTexture ColorMap null", "SetValue matWorld", "CommitChanges", "EndPass", "End"}),
        log());
}

TEST_F(Direct3D9EffectTest, PassHasNoNativeObjectToMakeOrDrop)
{
    IVidlayRendertarget* target = rendertarget();
    Direct3D9EffectPass* pass = static_cast<Direct3D9EffectPass*>(effect->createPass());
    pass->addRendertarget(target);
    clearLog();
    // None of these four calls may reach the device or lose the pass's target, which the render
    // below still binds.
    pass->create();
    pass->release();
    pass->preReset();
    pass->postReset();
    EXPECT_TRUE(log().empty());
    pass->render();
    // A pass rendered directly logs no BeginPass or CommitChanges, because those calls are made by
    // the effect.
    EXPECT_EQ((std::vector<std::string>{"SetRenderTarget 0 " + label(surfaceOf(target))}), log());
}

TEST_F(Direct3D9EffectTest, CameraMatrixIsReadAtEveryRender)
{
    camera.getComponents()[0] = 2.0f;
    effect->render();
    EXPECT_EQ(floatsOf(camera), floatsOf(StandIn::effectValue(native, "matViewProj")));
    // The matrix is changed without calling setCameraMatrix again, so an effect that had copied it
    // would still hand over 2.
    camera.getComponents()[0] = 3.0f;
    effect->render();
    EXPECT_EQ(3.0f, floatsOf(StandIn::effectValue(native, "matViewProj"))[0]);
}

// A matrix, or a texture pointer, followed by memory that is not its own.
template <class Value>
struct Followed
{
    Value value;
    // Large enough that reading four matrices from the start of value stays inside this structure:
    // the three extra ones take 3 * 64 = 192 bytes, and 48 entries cover that even at 4 bytes
    // each.
    std::uintptr_t after[48];
};

TEST_F(Direct3D9EffectTest, ValuesAreHandedOverAtTheirOwnSizeWhateverTheEffectDeclares)
{
    // The effect declares arrays of four where a single matrix or texture is supplied. Taking the
    // size from the declaration would read past the supplied value.
    IVidlayEffect* arrays = compile("float4x4 matViewProj[4];\n"
                                    "float4x4 matWorld[4];\n"
                                    "texture ColorMap;\n"
                                    "texture Shadow[4];\n"
                                    "technique Main { pass P0 { } }\n");
    ID3DXEffect* declared = static_cast<ID3DXEffect*>(arrays->get());
    ASSERT_NE(nullptr, declared);
    Followed<VidlayMATRIX> viewProjection;
    Followed<VidlayMATRIX> world;
    Followed<IDirect3DTexture9*> shadow;
    // The filler is not zero, so if it were copied into the effect the comparison with zeros below
    // would fail.
    for (auto* after : {viewProjection.after, world.after, shadow.after})
        std::fill(after, after + 48, 0x10);
    viewProjection.value.getComponents()[0] = 2.0f;
    world.value.getComponents()[0] = 3.0f;
    shadow.value = textureOf(rendertarget());
    arrays->setCameraMatrix(&viewProjection.value);
    char shadowName[] = "Shadow";
    // Passes the address of the texture pointer, the same form that getTextureHandle returns.
    arrays->createPass()->addRendertargetTexture(reinterpret_cast<IVidlayTexture*>(&shadow.value), shadowName);
    RecordedRenderable model(gpu, nullptr, 3, 3);
    model.parameters[3].value = &world.value;
    arrays->addRenderable(&model);
    clearLog();

    gpu->BeginScene();
    arrays->render();
    gpu->EndScene();

    // The matrix, and the rest of the array as it was.
    auto firstOfFour = [](const VidlayMATRIX& matrix)
    {
        std::vector<float> values = floatsOf(matrix);
        values.resize(64, 0.0f);
        return values;
    };
    EXPECT_EQ(firstOfFour(viewProjection.value), floatsOf(StandIn::effectValue(declared, "matViewProj")));
    EXPECT_EQ(firstOfFour(world.value), floatsOf(StandIn::effectValue(declared, "matWorld")));
    EXPECT_EQ(static_cast<void*>(shadow.value), StandIn::effectTexture(declared, "Shadow"));
    std::vector<std::string> calls = log();
    EXPECT_EQ(0, std::count_if(calls.begin(), calls.end(),
                               [](const std::string& call) { return call.find("(failed)") != std::string::npos; }))
        << testing::PrintToString(calls);
}

TEST_F(Direct3D9EffectTest, WithoutCameraNoMatrixIsSet)
{
    // A second effect is needed, because the fixture has already given a camera to the first.
    IVidlayEffect* noCamera = compile(threePassEffect);
    clearLog();
    noCamera->render();
    EXPECT_EQ((std::vector<std::string>{"Begin", "End"}), log());
}

TEST_F(Direct3D9EffectTest, EffectThatDidNotCompileMakesNoCall)
{
    // Captures the compile error to keep it out of the test output; its text is not compared here.
    CaptureStdout();
    IVidlayEffect* broken = compile("this is no effect");
    GetCapturedStdout();
    EXPECT_EQ(nullptr, broken->get());
    IVidlayEffectPass* pass = broken->createPass();
    // A pass is returned even for a failed effect, so callers can go on setting it up without a
    // check.
    ASSERT_NE(nullptr, pass);
    RecordedRenderable model(gpu, nullptr, 3, 3);
    broken->addRenderable(&model);
    broken->setCameraMatrix(&camera);
    clearLog();
    // Both ways of rendering are tried, through the effect and directly on the pass, and neither
    // may touch the device.
    broken->render();
    pass->render();
    EXPECT_TRUE(log().empty());
}

TEST_F(Direct3D9EffectTest, ReleaseDropsTheD3DXEffect)
{
    effect->createPass();
    effect->release();
    EXPECT_EQ(nullptr, effect->get());
    // A second release has to do nothing, and so does a render after it. The log has been empty
    // since SetUp, so a call made by any of these steps would show.
    effect->release();
    effect->render();
    EXPECT_TRUE(log().empty());
}

/*
 * Compiles effect texts with D3DXCreateEffect and checks the parameters, the technique and pass
 * calls, the device log and the compile errors that come out. Most tests share one text,
 * twoPassEffect, and go through compile(), which leaves its results in the effect and errors
 * members. What an effect has stored is read back through StandIn. The effect, error buffer and
 * texture must be gone before the base fixture counts living objects, so TearDown releases them
 * first.
 */
#include <cstring>
#include <string>
#include <vector>

#include "StandInFixture.h"

using YarrimD3D9::StandIn;

namespace
{

// The tests depend on details of this text: two passes in the first technique, an array of two
// float4, a static variable, a sampler and the textures ColorMap and Glow. The annotations,
// initialisers and function bodies are there for the compiler to get through.
const char* const twoPassEffect = R"(
// Lit and textured, in two passes.
#define UNUSED 1
float4x4 matViewProj : VIEWPROJECTION;
float4x4 matWorld : WORLD < string UIName = "World"; >;
texture ColorMap;
texture Shadow, Glow;
float4 tint[2] = { {1, 1, 1, 1}, {0.5, 0.5, 0.5, 1} };
static float hidden = 3.0f;
sampler2D ColorSampler = sampler_state { Texture = <ColorMap>; MinFilter = Linear; };

struct VS_OUTPUT { float4 position : POSITION; float2 uv : TEXCOORD0; };

VS_OUTPUT VS(float3 position : POSITION, float3 uv : TEXCOORD0)
{
    VS_OUTPUT output = (VS_OUTPUT)0;
    output.position = mul(float4(position, 1), mul(matWorld, matViewProj));
    output.uv = uv.xy;
    return output;
}

float4 PS(VS_OUTPUT input) : COLOR0 { return tex2D(ColorSampler, input.uv) * tint[0]; }

technique Main < string Script = "x"; >
{
    pass P0 { VertexShader = compile vs_3_0 VS(); PixelShader = compile ps_3_0 PS(); }
    pass P1 { AlphaBlendEnable = true; }
}

technique Other { pass Only { } }
)";

}   // namespace

// Adds a device and the objects an effect test may leave behind to the base fixture.
class EffectTest : public StandInFixture
{
protected:
    void SetUp() override
    {
        // The base must run first, as makeDevice() calls through its direct3D pointer.
        StandInFixture::SetUp();
        ASSERT_NE(makeDevice(), nullptr);
    }

    void TearDown() override
    {
        if (effect)
            effect->Release();
        if (errors)
            errors->Release();
        if (texture)
            texture->Release();
        // Comes last because it releases the device and then expects the number of living objects
        // to be back at the baseline.
        StandInFixture::TearDown();
    }

    // Hands over the text by pointer and size, so zero bytes inside it reach the compiler. Both
    // members are overwritten, so a second call in one test would lose the objects of the first.
    HRESULT compile(const std::string& text)
    {
        return D3DXCreateEffect(device, text.data(), static_cast<UINT>(text.size()), nullptr, nullptr, 0, nullptr,
                                &effect, &errors);
    }

    std::string errorText()
    {
        // The buffer's size is taken as the length of the message. It must not count a terminating
        // zero, or the exact comparison in BrokenEffectTest would fail.
        return errors ? std::string(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize()) : "";
    }

    ID3DXEffect* effect = nullptr;
    ID3DXBuffer* errors = nullptr;
    IDirect3DTexture9* texture = nullptr;
};

TEST_F(EffectTest, RunsTheFirstTechniqueWithItsPasses)
{
    ASSERT_EQ(compile(twoPassEffect), S_OK) << errorText();
    EXPECT_EQ(errors, nullptr);
    UINT passes = 0;
    ASSERT_EQ(effect->Begin(&passes, 0), S_OK);
    EXPECT_EQ(passes, 2u);
    // Passes need not run in order: pass 1 is begun without pass 0 before it.
    EXPECT_EQ(effect->BeginPass(1), S_OK);
    EXPECT_EQ(effect->CommitChanges(), S_OK);
    EXPECT_TRUE(FAILED(effect->BeginPass(0))) << "a pass is already running";
    EXPECT_EQ(effect->EndPass(), S_OK);
    // Two passes make 0 and 1 the valid indexes.
    EXPECT_TRUE(FAILED(effect->BeginPass(2)));
    EXPECT_TRUE(FAILED(effect->CommitChanges())) << "outside a pass";
    EXPECT_TRUE(FAILED(effect->EndPass()));
    EXPECT_EQ(effect->End(), S_OK);
    EXPECT_TRUE(FAILED(effect->End()));
}

// Changes the source array after the call, from 5 to 9; the effect must still hold 5. The later
// checks cover sizes and names that SetValue refuses.
TEST_F(EffectTest, SetValueCopiesTheDataAtCallTime)
{
    ASSERT_EQ(compile(twoPassEffect), S_OK) << errorText();
    float matrix[16] = {};
    matrix[12] = 5.0f;
    ASSERT_EQ(effect->SetValue("matWorld", matrix, D3DX_DEFAULT), S_OK);
    matrix[12] = 9.0f;
    std::vector<unsigned char> stored = StandIn::effectValue(effect, "matWorld");
    ASSERT_EQ(stored.size(), sizeof(matrix));
    float kept;
    std::memcpy(&kept, stored.data() + 12 * sizeof(float), sizeof(kept));
    EXPECT_EQ(kept, 5.0f);

    EXPECT_EQ(StandIn::effectValue(effect, "tint").size(), 32u) << "arrays multiply the size";
    // A float4x4 takes 64 bytes, so 65 is one too many.
    EXPECT_TRUE(FAILED(effect->SetValue("matWorld", matrix, 65)));
    EXPECT_TRUE(FAILED(effect->SetValue("hidden", matrix, 4))) << "static variables are no parameters";
    EXPECT_TRUE(FAILED(effect->SetValue("ColorSampler", matrix, 4))) << "samplers take no value";
    EXPECT_TRUE(FAILED(effect->SetValue("missing", matrix, D3DX_DEFAULT)));
    EXPECT_TRUE(FAILED(effect->SetValue("matWorld", nullptr, D3DX_DEFAULT)));
}

TEST_F(EffectTest, TextureParametersReadATexturePointerOrTakeTheTexture)
{
    ASSERT_EQ(compile(twoPassEffect), S_OK) << errorText();
    ASSERT_EQ(device->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);

    // For a texture parameter the data is a pointer to the texture pointer, hence the address of
    // the member.
    ASSERT_EQ(effect->SetValue("Glow", &texture, D3DX_DEFAULT), S_OK);
    EXPECT_EQ(StandIn::effectTexture(effect, "Glow"), texture);
    ASSERT_EQ(effect->SetTexture("ColorMap", texture), S_OK);
    EXPECT_EQ(StandIn::effectTexture(effect, "ColorMap"), texture);
    // One reference from CreateTexture and one for each of the two parameters.
    EXPECT_EQ(StandIn::references(texture), 3u) << "the effect holds what it was given";

    EXPECT_TRUE(FAILED(effect->SetValue("Glow", texture, D3DX_DEFAULT))) << "the texture itself is no pointer to one";
    EXPECT_TRUE(FAILED(effect->SetTexture("matWorld", texture)));
    EXPECT_EQ(effect->SetTexture("ColorMap", nullptr), S_OK);
    // Clearing ColorMap gives back one reference. Glow still holds its own, so the refused
    // SetValue above did not disturb it.
    EXPECT_EQ(StandIn::references(texture), 2u);
}

TEST_F(EffectTest, DefaultSizeReadsTheWholeDeclaredArray)
{
    ASSERT_EQ(compile("float4x4 bones[2];\ntexture Layers[2];\n"), S_OK) << errorText();
    ASSERT_EQ(device->CreateTexture(16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    float matrices[32] = {};
    matrices[16] = 4.0f;
    ASSERT_EQ(effect->SetValue("bones", matrices, D3DX_DEFAULT), S_OK);
    // Element 16 is the first of the second matrix. 4.0f is 0x40800000, and its highest byte lies
    // at offset 3 in little-endian order, which makes it byte 67 of the value.
    EXPECT_EQ(StandIn::effectValue(effect, "bones")[16 * sizeof(float) + 3], 0x40) << "the second matrix was read";

    // Each element read is taken as a texture, so what follows the one
    // pointer handed over must not be read.
    void* layers[2] = {texture, &matrices};
    EXPECT_TRUE(FAILED(effect->SetValue("Layers", layers, D3DX_DEFAULT)));
    EXPECT_EQ(effect->SetValue("Layers", layers, sizeof(layers[0])), S_OK);
    EXPECT_EQ(StandIn::effectTexture(effect, "Layers"), texture);
    EXPECT_TRUE(FAILED(effect->SetValue("Layers", layers, 3 * sizeof(layers[0])))) << "larger than the array";
}

TEST_F(EffectTest, CallsGoToTheDeviceLog)
{
    ASSERT_EQ(compile(twoPassEffect), S_OK) << errorText();
    // Drops what creating the device and effect may have logged, so that the list below can be
    // compared whole.
    clearLog();
    float matrix[16] = {};
    effect->Begin(nullptr, 0);
    effect->SetValue("matViewProj", matrix, D3DX_DEFAULT);
    effect->BeginPass(0);
    effect->SetTexture("ColorMap", nullptr);
    effect->SetValue("Unknown", matrix, D3DX_DEFAULT);
    effect->EndPass();
    effect->End();
    // A failed call is logged as well, with a mark; Begin has none, so a null pass count is
    // accepted.
    EXPECT_EQ(log(),
              (std::vector<std::string>{"Begin", "SetValue matViewProj", "BeginPass 0", "SetTexture ColorMap null",
                                        "SetValue Unknown (failed)", "EndPass", "End"}));
}

TEST_F(EffectTest, EffectWithoutTechniqueCompilesButCannotBegin)
{
    ASSERT_EQ(compile("float4x4 matWorld;\n"), S_OK) << errorText();
    EXPECT_TRUE(FAILED(effect->Begin(nullptr, 0)));
}

// One faulty text with the name its test gets and the exact message expected, position included.
struct BrokenEffect
{
    const char* name;
    const char* text;
    const char* error;
};

class BrokenEffectTest : public EffectTest, public ::testing::WithParamInterface<BrokenEffect>
{
};

TEST_P(BrokenEffectTest, FailsWithTheLineOfTheFaultInTheErrors)
{
    EXPECT_EQ(compile(GetParam().text), E_FAIL);
    EXPECT_EQ(effect, nullptr);
    ASSERT_NE(errors, nullptr);
    EXPECT_EQ(errorText(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BrokenEffectTest,
    ::testing::Values(
        BrokenEffect{"NoEffectAtAll", "this is no effect", "memory(1,1): error: unknown type 'this'"},
        BrokenEffect{"Xml", "<effect/>", "memory(1,1): error: expected a declaration, found '<'"},
        BrokenEffect{"UnclosedTechnique", "float a;\ntechnique T {\n pass P0 { }\n",
                     "memory(4,1): error: expected a pass, found end of file"},
        BrokenEffect{"MissingSemicolon", "float4x4 m\nfloat b;", "memory(2,1): error: expected ';', found 'float'"},
        BrokenEffect{"MismatchedBracket", "float4 f() { return (1; }", "memory(1,25): error: mismatched '}'"},
        BrokenEffect{"UnterminatedComment", "float a; /* no end", "memory(1,10): error: unterminated comment"},
        BrokenEffect{"EmptyArray", "float a[0];", "memory(1,9): error: array dimension must be between 1 and 65536"},
        BrokenEffect{"HugeArray", "float a[1073741823];",
                     "memory(1,9): error: array dimension must be between 1 and 65536"},
        BrokenEffect{"HexArray", "float a[0x100000001];",
                     "memory(1,9): error: array dimension must be between 1 and 65536"},
        BrokenEffect{"ProductOfDimensions", "float a[65536][65536];",
                     "memory(1,16): error: parameters take more than 16777216 bytes"},
        BrokenEffect{"SumOfDeclarations",
                     "float4x4 a[65536];\nfloat4x4 b[65536];\nfloat4x4 c[65536];\nfloat4x4 d[65536];\n"
                     "float4x4 e[65536];",
                     "memory(5,12): error: parameters take more than 16777216 bytes"}),
    [](const ::testing::TestParamInfo<BrokenEffect>& info) { return info.param.name; });

TEST_F(EffectTest, ArraysUpToTheBoundsCompile)
{
    // Four arrays of 4194304 bytes, b with 4096 * 16 matrices among them, add up to exactly
    // 16777216, the largest total allowed.
    ASSERT_EQ(compile("float4x4 a[65536];\nfloat4x4 b[4096][16];\nfloat4x4 c[65536];\nfloat4x4 d[65536];\n"), S_OK)
        << errorText();
    EXPECT_EQ(StandIn::effectValue(effect, "b").size(), 4096u * 16u * 64u);
}

TEST_F(EffectTest, EmptyDataIsAnInvalidCallWithoutErrors)
{
    // Called directly to pass a size of zero. The result differs from the E_FAIL of a faulty text,
    // and no error buffer is made.
    EXPECT_EQ(D3DXCreateEffect(device, "", 0, nullptr, nullptr, 0, nullptr, &effect, &errors), D3DERR_INVALIDCALL);
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(errors, nullptr);
}

TEST_F(EffectTest, TextEndsAtItsFirstZeroByte)
{
    // The zero is added as a character, so the string keeps the words after it and compile()
    // passes them on. Were they read, they would fail as an unknown type does.
    std::string text = std::string("float a;") + '\0' + "garbage that is no effect";
    EXPECT_EQ(compile(text), S_OK) << errorText();
}

// 3D content shown only where the render target "Mask" was drawn into.
row_major float4x4 matViewProj;
row_major float4x4 matWorld;
texture ColorMap;
texture Mask;

sampler ColorSampler = sampler_state
{
    Texture = <ColorMap>;
};

sampler MaskSampler = sampler_state
{
    Texture = <Mask>;
};

struct VertexOutput
{
    float4 position : POSITION;
    float2 texcoord : TEXCOORD0;
    float4 screen : TEXCOORD1;
};

VertexOutput MaskedVS(float3 position : POSITION, float3 texcoord : TEXCOORD0)
{
    VertexOutput output;
    output.position = mul(mul(float4(position, 1.0), matWorld), matViewProj);
    output.texcoord = texcoord.xy;
    output.screen = output.position;
    return output;
}

float4 MaskedPS(VertexOutput input) : COLOR0
{
    float2 onScreen = input.screen.xy / input.screen.w * float2(0.5, -0.5) + 0.5;
    float4 colour = tex2D(ColorSampler, input.texcoord);
    colour.a *= tex2D(MaskSampler, onScreen).a;
    return colour;
}

technique Masked
{
    pass P0
    {
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        VertexShader = compile vs_2_0 MaskedVS();
        PixelShader = compile ps_2_0 MaskedPS();
    }
}

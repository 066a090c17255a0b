// 2D content under the orthographic camera: the colour map as it is.
row_major float4x4 matViewProj;
row_major float4x4 matWorld;
texture ColorMap;

sampler ColorSampler = sampler_state
{
    Texture = <ColorMap>;
};

struct VertexOutput
{
    float4 position : POSITION;
    float2 texcoord : TEXCOORD0;
};

VertexOutput FlatVS(float3 position : POSITION, float3 texcoord : TEXCOORD0)
{
    VertexOutput output;
    output.position = mul(mul(float4(position, 1.0), matWorld), matViewProj);
    output.texcoord = texcoord.xy;
    return output;
}

float4 FlatPS(VertexOutput input) : COLOR0
{
    return tex2D(ColorSampler, input.texcoord);
}

technique Flat
{
    pass P0
    {
        VertexShader = compile vs_2_0 FlatVS();
        PixelShader = compile ps_2_0 FlatPS();
    }
}

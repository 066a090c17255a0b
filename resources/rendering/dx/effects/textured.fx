// The colour map, lit by one light from the upper left behind the camera.
// The engine hands over its matrices as rows for row vectors.
row_major float4x4 matViewProj;
row_major float4x4 matWorld;
texture ColorMap;

sampler ColorSampler = sampler_state
{
    Texture = <ColorMap>;
    MinFilter = Linear;
    MagFilter = Linear;
};

struct VertexInput
{
    float3 position : POSITION;
    float3 normal : NORMAL;
    float3 texcoord : TEXCOORD0;
};

struct VertexOutput
{
    float4 position : POSITION;
    float2 texcoord : TEXCOORD0;
    float3 normal : TEXCOORD1;
};

VertexOutput TexturedVS(VertexInput input)
{
    VertexOutput output;
    output.position = mul(mul(float4(input.position, 1.0), matWorld), matViewProj);
    output.texcoord = input.texcoord.xy;
    output.normal = mul(input.normal, (float3x3)matWorld);
    return output;
}

float4 TexturedPS(VertexOutput input) : COLOR0
{
    float3 towardsLight = normalize(float3(-0.4, 0.6, -0.7));
    float diffuse = max(dot(normalize(input.normal), towardsLight), 0.0);
    return float4(tex2D(ColorSampler, input.texcoord).rgb * (0.35 + 0.65 * diffuse), 1.0);
}

technique Textured
{
    pass P0
    {
        VertexShader = compile vs_2_0 TexturedVS();
        PixelShader = compile ps_2_0 TexturedPS();
    }
}

// Untextured 3D content: a grey surface lit like the textured one.
row_major float4x4 matViewProj;
row_major float4x4 matWorld;
texture ColorMap;

struct VertexInput
{
    float3 position : POSITION;
    float3 normal : NORMAL;
};

struct VertexOutput
{
    float4 position : POSITION;
    float3 normal : TEXCOORD0;
};

VertexOutput ShadedVS(VertexInput input)
{
    VertexOutput output;
    output.position = mul(mul(float4(input.position, 1.0), matWorld), matViewProj);
    output.normal = mul(input.normal, (float3x3)matWorld);
    return output;
}

float4 ShadedPS(VertexOutput input) : COLOR0
{
    float3 towardsLight = normalize(float3(-0.4, 0.6, -0.7));
    float diffuse = max(dot(normalize(input.normal), towardsLight), 0.0);
    return float4(float3(0.7, 0.7, 0.7) * (0.35 + 0.65 * diffuse), 1.0);
}

technique Shaded
{
    pass P0
    {
        VertexShader = compile vs_2_0 ShadedVS();
        PixelShader = compile ps_2_0 ShadedPS();
    }
}

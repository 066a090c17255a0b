#pragma once

#include <string>

#include "diskward/XMLParser.h"
#include "pictor/Model.h"

namespace YarrimPT
{
// Reads one model file into a new model: its name, one surface (vertices and
// 16-bit indices) and one material. Nothing read is ever written past the
// arrays the counts give; what does not fit is ignored.
class ModelParser : public YarrimDiskward::XMLParser
{
public:
    // A surface holds at most this many vertices: its indices are 16-bit.
    static const long maxVertexCount = 65536;
    static const long maxIndex = maxVertexCount - 1;
    // More indices than any file the file handler can load could list.
    static const long maxIndexCount = 16777216;

    ModelParser();
    virtual ~ModelParser();

    // The caller owns the model from then on.
    Model* getModel();
    // Why the model read cannot be drawn, or empty when it can.
    std::string getFault();

private:
    void handleNode(rapidxml::xml_node<char>* node) override;

    void readSurface(rapidxml::xml_node<char>* node);
    void readVertex(rapidxml::xml_node<char>* node);
    void readMaterial(rapidxml::xml_node<char>* node);
    // Gives the surface its vertex array unless it has one.
    void allocateVertices();
    // Keeps the first fault met.
    void noteFault(std::string fault);

    Model* model;
    int vertexIndex;
    std::string fault;
};
}
